// Print-list tables.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolitab.h"

#include "host/hostoli.h"
#include "itools/ioli/iolitabcel.h"
#include "itools/ioli/iolitabkey.h"
#include "itools/ioli/ioliwrtlay.h"
#include "itools/ioli/ioliwrtln.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

// NO_ROW doubles as the empty mark for column indexes in OliTabSelector. It works because real
// rows and columns count from 0, so a comparison with it can never hit.
enum { HEAD_LINE_SIZE = 4096, NO_ROW = -1 };

// Column count of the latest Alloc_OLI_Table_Columns or Set_OLI_Table_Allocated_Columns call, not
// of one particular array. OliTabelle refuses a table with more columns than this.
static int Allocated_Columns = 0;
static int Long_Rows = 100;
// Set only while Write_OLI_Table_With_Options runs.
static int Reference_Column = -1;
// Like Reference_Column, this carries an option past the parameter list of OliTabelle. It is
// indexed by output line, not by data row, and is only borrowed from the options.
static const int *Group_Flags = nullptr;

static const char Reset_Code[] = "╬r";
static const char Sum_Sign[] = "▓"; // the print font's sum sign

// --- column records ------------------------------------------------------

void Init_OLI_Table_Column(OliTableColumn *column)
{
    if (!column)
        return;
    // Zeroing clears the data, row_bold and row_keys pointers, which the writer takes as "not
    // supplied", and sets both mark codes and sum to off.
    memset(column, 0, sizeof *column);
    snprintf(column->label, sizeof column->label, "Nr");
    snprintf(column->unit, sizeof column->unit, "ZZ");
    column->width = 4;
    column->decimals = 0;
    column->stride = -1;
    // After the memset the factor would be 0 and turn every ordinary value of the column into
    // zero, so it has to be set to 1.
    column->factor = 1.0;
}

// The pointer in *array must be null or come from Realloc_Mem, because it is reallocated in place.
// Every record gets its defaults again, so settings made before a second call are lost.
OliTableColumn *Alloc_OLI_Table_Columns(int count, OliTableColumn **array)
{
    if (!array)
        return nullptr;
    if (count < 0)
        count = 0;
    *array = (OliTableColumn *)Realloc_Mem(*array, count * (int)sizeof(OliTableColumn), 0);
    for (int i = 0; i < count; ++i)
        Init_OLI_Table_Column(&(*array)[i]);
    Allocated_Columns = count;
    return *array;
}

void Free_OLI_Table_Columns(OliTableColumn **array)
{
    if (array)
        Free_Mem(array);
}

int Get_OLI_Table_Allocated_Columns(void)
{
    return Allocated_Columns;
}

void Set_OLI_Table_Allocated_Columns(int count)
{
    // A negative count becomes 0, after which OliTabelle refuses every table that has a column.
    Allocated_Columns = count < 0 ? 0 : count;
}

int Is_OLI_Table_Numeric_Column(const OliTableColumn *column)
{
    return column && Get_OLI_Table_Kind(column->unit) == OLI_KIND_NUMBER;
}

void Set_OLI_Table_Long_Rows(int rows)
{
    // The limit is compared with the row count passed to OliTabelle, before any selection. A limit
    // of 1 or less therefore makes every table a long one.
    Long_Rows = rows;
}

void Reset_OLI_Table_State(void)
{
    Allocated_Columns = 0;
    Long_Rows = 100;
    Reference_Column = -1;
    Group_Flags = nullptr;
}

int Get_OLI_Table_Long_Rows(void)
{
    return Long_Rows;
}

// --- options -------------------------------------------------------------

void Init_OLI_Table_Options(OliTableOptions *options, int rows)
{
    if (!options)
        return;
    // The old contents are overwritten without being freed, so options already in use must go
    // through Free_OLI_Table_Options before they are initialised again.
    options->flags = 0;
    options->row_mask = nullptr;
    // The mask starts with all rows allowed, so a caller only has to zero the rows to hide. With
    // no rows it stays null, which select_rows reads as "nothing masked".
    if (rows > 0) {
        options->row_mask = (int *)Realloc_Mem(nullptr, rows * (int)sizeof(int), 0);
        for (int i = 0; i < rows; ++i)
            options->row_mask[i] = 1;
    }
    options->separators = nullptr;
    options->groups = nullptr;
    options->reference_column = -1;
}

void Free_OLI_Table_Options(OliTableOptions *options)
{
    // Only the mask is owned here; separators and groups belong to the caller and must outlive the
    // table call.
    if (options)
        Free_Mem(&options->row_mask);
}

// Passes two of the options through file-level variables around one OliTabelle call, so it cannot
// be nested or run from two threads. Note that rows come before columns here, while OliTabelle
// takes columns first.
PrintResult Write_OLI_Table_With_Options(FILE *file, int rows, int columns, const OliTableColumn *column,
                                         const OliTableOptions *options)
{
    OliTableOptions defaults;
    bool own = !options;
    if (own) {
        Init_OLI_Table_Options(&defaults, rows);
        options = &defaults;
    }
    Reference_Column = options->reference_column;
    Group_Flags = options->groups;
    PrintResult result = OliTabelle(file, columns, rows, column, options->row_mask, options->separators, 0,
                            (unsigned)options->flags, nullptr, nullptr, 0, nullptr);
    // Both are cleared again so that a later direct call of OliTabelle does not pick up the
    // reference column or the groups of this table.
    Reference_Column = -1;
    Group_Flags = nullptr;
    if (own)
        Free_OLI_Table_Options(&defaults);
    return result;
}

// --- the table writer ----------------------------------------------------

// Working record of one column while a table is written.
struct OliTabColumnWork {
    // The copy is shallow: data, row_bold and row_keys still point into the caller's memory, which
    // has to stay valid until the table is written.
    OliTableColumn c; // the caller's record, copied
    int kind;
    int width;        // computed width
    int measured;     // widest value with OLI_TAB_FIT
    int under[2];     // underlined rows or NO_ROW
    int bold[2];      // bold rows or NO_ROW
    double sum;
};

// The value as printed: marker values stay as they are.
static double printed_value(const OliTabColumnWork *w, int row)
{
    double v = Get_OLI_Table_Value(w->c.data, w->c.stride, row);
    // Scaling a marker would destroy it: 2e100 with a factor of 0.001 would no longer be
    // recognised as "not given" and would print as a number.
    return Get_OLI_Table_Marker(v) ? v : v * w->c.factor;
}

// Row of the smallest or largest value (or absolute value) of a numeric
// column over the rows flagged in sel; the first of equal values wins.
static int extreme_row(const OliTabColumnWork *w, int rows, const char *sel, bool largest, bool absolute)
{
    // Returns NO_ROW when no row is selected or all selected values are ignored ones. A null sel
    // means that all rows take part.
    int best = NO_ROW;
    double best_v = 0.0;
    for (int r = 0; r < rows; ++r) {
        if (sel && !sel[r])
            continue;
        double v = printed_value(w, r);
        // This test must come before the absolute value is taken: the marker -2e100 would
        // otherwise turn into 2e100, which is a different marker.
        if (Is_OLI_Table_Ignored_Value(v))
            continue;
        if (absolute)
            v = std::fabs(v);
        if (best == NO_ROW || (largest ? v > best_v : v < best_v)) {
            best = r;
            best_v = v;
        }
    }
    return best;
}

// Turns a mark code into at most two rows. Codes 2 and -2 take the largest and smallest absolute
// value, 3 takes both, -1 the smallest signed value, and every other nonzero code the largest
// signed value. For -7, 2 and 5, code 2 marks the row of -7 and code 1 the row of 5.
static void find_marks(int code, const OliTabColumnWork *w, int rows, const char *sel, int out[2])
{
    out[0] = out[1] = NO_ROW;
    switch (code) {
    case 0:
        break;
    case 2:
        out[0] = extreme_row(w, rows, sel, true, true);
        break;
    case 3:
        out[0] = extreme_row(w, rows, sel, false, true);
        out[1] = extreme_row(w, rows, sel, true, true);
        break;
    case -2:
        out[0] = extreme_row(w, rows, sel, false, true);
        break;
    case -1:
        out[0] = extreme_row(w, rows, sel, false, false);
        break;
    default:
        out[0] = extreme_row(w, rows, sel, true, false);
        break;
    }
}

static bool is_marked(const int marks[2], int row)
{
    // Unused slots hold NO_ROW, so without the first test a row of NO_ROW would count as marked.
    return row != NO_ROW && (marks[0] == row || marks[1] == row);
}

// Zero has a sign of its own, which lets select_events tell "no change" from a rise or a fall.
static int sign(double v)
{
    return v > 0.0 ? 1 : v < 0.0 ? -1 : 0;
}

// Rows where something happens in a numeric column: turning points, changes
// of sign and changes while the reference column stays.
static void select_events(const OliTabColumnWork *w, const OliTabColumnWork *ref, int rows, char *sel)
{
    // Differences and values are rounded to the column's decimals first, so changes too small to
    // show in print do not select rows.
    int d = w->c.decimals;
    // Each step looks one row back and one row ahead, hence the bounds; the caller has already
    // selected the first and last row.
    for (int x = 1; x + 1 < rows; ++x) {
        double prev = printed_value(w, x - 1), cur = printed_value(w, x), next = printed_value(w, x + 1);
        int s1 = sign(Round_To_Decimals(cur - prev, d));
        int s2 = sign(Round_To_Decimals(next - cur, d));
        // A turning point needs a real rise and a real fall on either side: 1, 3, 2 selects the
        // row of 3, while the plateau 1, 3, 3, 2 selects none because one difference is zero each
        // time.
        if (s1 != 0 && s2 != 0 && s1 != s2)
            sel[x] = 1;
        int a = sign(Round_To_Decimals(prev, d)), b = sign(Round_To_Decimals(cur, d));
        // Both rows around the change are kept so the reader sees the value on each side. A value
        // that rounds to 0 has no sign, so 4, 0, -4 is not taken as a change of sign here.
        if (a != 0 && b != 0 && a != b)
            sel[x - 1] = sel[x] = 1;
        // A jump at one and the same reference value keeps both of its rows: with reference 2.0,
        // 2.0 and values 5, 7, the rows of 5 and 7 are selected.
        if (ref && s1 != 0) {
            double rp = printed_value(ref, x - 1), rc = printed_value(ref, x);
            if (Round_To_Decimals(rc - rp, ref->c.decimals) == 0.0)
                sel[x - 1] = sel[x] = 1;
        }
    }
}

// Fills sel with one flag per row. Without a picking flag all rows start selected; with one, all
// start unselected and are added by reason. Needs at least one row, since the first and last are
// addressed directly.
static void select_rows(OliTabColumnWork *w, int columns, int rows, const int *row_mask, unsigned flags, char *sel)
{
    bool events = flags & OLI_TAB_EVENTS;
    bool picking = events || (flags & OLI_TAB_EXTREMES);
    memset(sel, picking ? 0 : 1, (size_t)rows);
    if (picking) {
        const OliTabColumnWork *ref = nullptr;
        // A reference column that is out of range or not numeric is dropped quietly; the other
        // event rules still apply.
        if (Reference_Column >= 0 && Reference_Column < columns && w[Reference_Column].kind == OLI_KIND_NUMBER)
            ref = &w[Reference_Column];
        if (events)
            sel[0] = sel[rows - 1] = 1;
        for (int i = 0; i < columns; ++i) {
            if (w[i].kind != OLI_KIND_NUMBER)
                continue;
            // The search must run over all rows with a null sel, because sel is still being built
            // and would hide the rows not yet chosen.
            int lo = extreme_row(&w[i], rows, nullptr, false, false);
            int hi = extreme_row(&w[i], rows, nullptr, true, false);
            if (lo != NO_ROW)
                sel[lo] = 1;
            if (hi != NO_ROW)
                sel[hi] = 1;
            if (events && rows >= 3)
                select_events(&w[i], ref, rows, sel);
        }
    }
    // The mask is applied last so that it overrules every other reason: a masked row stays out
    // even if it holds an extreme value.
    if (row_mask)
        for (int r = 0; r < rows; ++r)
            if (!row_mask[r])
                sel[r] = 0;
}

// Number of leading blanks that centre a text of len places in room places.
static int centre(int room, int len)
{
    // An odd remainder puts the extra blank on the left, since lround rounds halves away from
    // zero: 5 places in a room of 10 give 2.5, so 3 blanks. A text longer than its room gets none.
    int left = (int)lround((room - len) / 2.0);
    return left > 0 ? left : 0;
}

// A header line: bytes with their printed places counted.
struct OliHeadLine {
    char text[HEAD_LINE_SIZE];
    size_t bytes;
    int places;
};

static void head_init(OliHeadLine *h)
{
    h->text[0] = '\0';
    h->bytes = 0;
    h->places = 0;
}

static void head_put(OliHeadLine *h, const char *s)
{
    size_t n = strlen(s);
    // Keeps bytes at most one below the buffer size so the terminator fits. With 4090 bytes used
    // and 10 to add, only 5 are copied and the terminator goes to the last position.
    if (h->bytes + n >= sizeof h->text)
        n = sizeof h->text - 1 - h->bytes;
    memcpy(h->text + h->bytes, s, n);
    h->bytes += n;
    h->text[h->bytes] = '\0';
}

static void head_blanks(OliHeadLine *h, int n)
{
    for (; n > 0 && h->bytes + 1 < sizeof h->text; --n)
        h->text[h->bytes++] = ' ';
    h->text[h->bytes] = '\0';
}

// Appends a column's text: "╬r", left blanks, the text, blanks up to places.
// false when the line is full.
static bool head_column(OliHeadLine *h, const char *text, int len, int left, int places)
{
    // The limit counts printed places, not bytes, because control codes use bytes without
    // printing. A column that does not fit is left out whole: after 250 places, one of 8 would
    // reach 258 and is refused at the limit of 256.
    if (h->places + places > OLI_TABLE_HEAD_MAX)
        return false;
    head_put(h, Reset_Code);
    head_blanks(h, left);
    head_put(h, text);
    // A text longer than its column gives a negative count here, which adds no blanks; the place
    // count still grows by the column's places only.
    head_blanks(h, places - left - len);
    h->places += places;
    return true;
}

// Left blanks of a centred label or unit; a column with decimals puts the
// text's end no further left than the decimal places before the column's end.
static int centre_numeric(int room, int len, int decimals)
{
    // Example: room 11, length 2 and 2 decimals centre to 5 blanks, so the text would end at place
    // 7. As that is left of 11 - 2 = 9, the indent becomes 7 and the text ends at place 9.
    int left = centre(room, len);
    if (decimals > 0 && left + len < room - decimals)
        left = room - decimals - len;
    return left;
}

static bool is_joined(const OliTableColumn *c)
{
    return strcmp(c->title, "=") == 0;
}

static bool has_group_titles(const OliTabColumnWork *w, int columns)
{
    // A "=" alone is no reason for a group line, since it has no title before it to continue.
    for (int i = 0; i < columns; ++i)
        if (w[i].c.title[0] && !is_joined(&w[i].c))
            return true;
    return false;
}

static void build_group_line(const OliTabColumnWork *w, int columns, OliHeadLine *h)
{
    head_init(h);
    bool started = false;
    for (int i = 0; i < columns; ++i) {
        const OliTableColumn *c = &w[i].c;
        // Leading columns without a title of their own are skipped without blanks, so the line
        // starts with the first real title.
        if (!started && (!c->title[0] || is_joined(c)))
            continue;
        started = true;
        if (is_joined(c))
            continue;
        int span = w[i].width;
        // A title spans its own column and all "=" columns directly after it, plus one place
        // between neighbours. Widths 6 and 8 give a span of 15 and, with the usual extra place, 16
        // printed places, the same as 7 + 9 for the separate columns.
        for (int j = i + 1; j < columns && is_joined(&w[j].c); ++j)
            span += w[j].width + 1;
        int len = MT_String_Length(c->title);
        if (!head_column(h, c->title, len, centre(span + 1, len), span + 1))
            break;
    }
}

static void build_label_line(const OliTabColumnWork *w, int columns, OliHeadLine *h)
{
    head_init(h);
    for (int i = 0; i < columns; ++i) {
        const char *label = w[i].c.label;
        int room = w[i].width + 1;
        bool ok;
        // The alignment sign is an instruction, not text: it is stepped over and left out of the
        // length. Only unsigned labels get the centring that respects the decimals.
        if (label[0] == '-' || label[0] == '+') {
            const char *text = label + 1;
            int len = Get_OLI_Printed_Length(text);
            int left = label[0] == '-' ? 1 : room + 1 - len;
            ok = head_column(h, text, len, left > 0 ? left : 0, room + 1);
        } else {
            int len = Get_OLI_Printed_Length(label);
            ok = head_column(h, label, len, centre_numeric(room, len, w[i].c.decimals), room);
        }
        if (!ok)
            break;
    }
}

static void build_unit_line(const OliTabColumnWork *w, int columns, OliHeadLine *h)
{
    head_init(h);
    for (int i = 0; i < columns; ++i) {
        const char *unit = Get_OLI_Table_Unit_Text(w[i].c.unit);
        int room = w[i].width + 1;
        int len = Get_OLI_Printed_Length(unit);
        if (!head_column(h, unit, len, centre_numeric(room, len, w[i].c.decimals), room))
            break;
    }
}

// Places of the largest running number of a row-number column.
static int row_number_places(const OliTableColumn *c, int rows)
{
    // Start values below 1 count as 1, so 100 rows end at 100 and need 3 places. The sum is formed
    // in long long to avoid overflow with large start numbers.
    long long last = (long long)rows - 1 + (c->decimals < 1 ? 1 : c->decimals);
    // With a null buffer of size 0, snprintf writes nothing and returns the length the text would
    // have.
    return snprintf(nullptr, 0, "%lld", last);
}

// Sets the final width of each column as the largest of its minimum width, the measured value, the
// running number and, unless switched off, label and unit. It must run after prepare_columns,
// which supplies measured, and before any layout or header line is written.
static void compute_widths(OliTabColumnWork *w, int columns, int rows, unsigned flags)
{
    int key_length = Get_OLI_Table_Key_Name_Length();
    for (int i = 0; i < columns; ++i) {
        OliTabColumnWork *k = &w[i];
        int width = k->c.width > k->measured ? k->c.width : k->measured;
        // A running number never stands wider than its column.
        if (k->kind == OLI_KIND_ROW_NUMBER && row_number_places(&k->c, rows) > width)
            width = row_number_places(&k->c, rows);
        if (!(flags & OLI_TAB_NO_HEAD_WIDTH)) {
            const char *label = k->c.label;
            if (label[0] == '-' || label[0] == '+')
                ++label;
            int len = Get_OLI_Printed_Length(label) + (i > 0 ? 1 : 0);
            if (len > width)
                width = len;
            len = Get_OLI_Printed_Length(Get_OLI_Table_Unit_Text(k->c.unit)) + 1;
            if (len > width)
                width = len;
        }
        // Room for a key name is added after the maximum is taken, so the cell keeps its full
        // width beside the key.
        if (k->c.row_keys)
            width += key_length;
        // The cap also protects the cell buffers: write_sum_line fills width characters and a
        // terminator, so OLI_TABLE_MAX_WIDTH must stay below OLI_TABLE_CELL_SIZE.
        k->width = width < 0 ? 0 : width > OLI_TABLE_MAX_WIDTH ? OLI_TABLE_MAX_WIDTH : width;
    }
}

static bool all_zero(const OliTabColumnWork *w, int columns, int row)
{
    bool numeric = false;
    for (int i = 0; i < columns; ++i) {
        if (w[i].kind != OLI_KIND_NUMBER)
            continue;
        numeric = true;
        // Zero means zero as printed: 0.004 in a column with 2 decimals counts as zero.
        if (Round_To_Decimals(printed_value(&w[i], row), w[i].c.decimals) != 0.0)
            return false;
    }
    // A table without numeric columns answers false, otherwise OLI_TAB_SKIP_ZERO would drop all of
    // its rows.
    return numeric;
}

// Whole-table extremes and the emphasis the selector asks for.
struct OliTabSelector {
    int lo_col, lo_row, hi_col, hi_row;
    bool lo_bold, hi_bold, lo_under, hi_under;
};

// Finds the smallest and largest printed value across all numeric columns and selected rows, then
// decides from the selector which of the two is emphasised and how. If there is no usable value,
// the positions stay NO_ROW and match no cell.
static void find_selector(const OliTabColumnWork *w, int columns, int rows, const char *sel, int selector,
                          OliTabSelector *s)
{
    memset(s, 0, sizeof *s);
    s->lo_col = s->hi_col = s->lo_row = s->hi_row = NO_ROW;
    if (selector == 0)
        return;
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < columns; ++i) {
        if (w[i].kind != OLI_KIND_NUMBER)
            continue;
        for (int r = 0; r < rows; ++r) {
            if (!sel[r])
                continue;
            double v = printed_value(&w[i], r);
            if (Is_OLI_Table_Ignored_Value(v))
                continue;
            if (s->lo_col == NO_ROW || v < lo) {
                lo = v;
                s->lo_col = i;
                s->lo_row = r;
            }
            if (s->hi_col == NO_ROW || v > hi) {
                hi = v;
                s->hi_col = i;
                s->hi_row = r;
            }
        }
    }
    // The fixed codes must be tested before the comparison with columns, because 999 would usually
    // also exceed the column count. With 5 columns, 6 underlines the largest value, -6 the
    // smallest, and selectors from -5 to 5 emphasise nothing.
    if (selector == 999)
        s->hi_bold = true;
    else if (selector == -999)
        s->lo_bold = true;
    else if (selector == 999999)
        s->lo_bold = s->hi_bold = true;
    else if (selector == 9999)
        s->lo_under = s->hi_under = true;
    else if (selector > columns)
        s->hi_under = true;
    else if (selector < -columns)
        s->lo_under = true;
}

static bool hits(int col, int row, int at_col, int at_row)
{
    return col == at_col && row == at_row;
}

static void write_row(FILE *file, const OliTabColumnWork *w, int columns, int row, const OliTabSelector *s)
{
    static char cell[OLI_TABLE_CELL_SIZE];
    for (int i = 0; i < columns; ++i) {
        const OliTabColumnWork *k = &w[i];
        int underline = 0, bold = 0;
        // Emphasis is confined to numeric cells. Column marks, the caller's row_bold and the
        // table-wide selector are combined, so any one of them is enough.
        if (k->kind == OLI_KIND_NUMBER) {
            underline = is_marked(k->under, row) || (s->lo_under && hits(i, row, s->lo_col, s->lo_row)) ||
                        (s->hi_under && hits(i, row, s->hi_col, s->hi_row));
            bold = is_marked(k->bold, row) || (k->c.row_bold && k->c.row_bold[row]) ||
                   (s->lo_bold && hits(i, row, s->lo_col, s->lo_row)) ||
                   (s->hi_bold && hits(i, row, s->hi_col, s->hi_row));
        }
        // Keys, like row_bold, are looked up by data row, so they stay with their values when rows
        // are left out or reversed.
        const int *key = k->c.row_keys ? &k->c.row_keys[row] : nullptr;
        Format_OLI_Table_Cell(&k->c, k->c.data, row, k->width, k->c.width, k->c.decimals, k->c.factor, underline,
                              bold, cell, key);
        Print_To_File(file, "%s", cell);
    }
}

static void write_sum_line(FILE *file, const OliTabColumnWork *w, int columns)
{
    char cell[OLI_TABLE_CELL_SIZE];
    bool marked = false;
    for (int i = 0; i < columns; ++i) {
        const OliTabColumnWork *k = &w[i];
        if (k->c.sum && k->kind == OLI_KIND_NUMBER) {
            // The sum is passed as a one-value array read at row 0. Its factor is 1.0 because
            // prepare_columns has already scaled each addend.
            Format_OLI_Table_Cell_Plain(k->c.unit, &k->sum, 0, k->width, k->c.width, k->c.decimals, 1.0, 0, cell);
            Print_To_File(file, "%s", cell);
            continue;
        }
        memset(cell, ' ', (size_t)k->width);
        cell[k->width] = '\0';
        // The sum sign appears once, in the first column that is not summed: at the last place
        // under running numbers, otherwise at the second place. A column too narrow for that place
        // stays blank.
        if (!marked) {
            int at = k->kind == OLI_KIND_ROW_NUMBER ? k->width - 1 : 1;
            if (at >= 0 && at < k->width)
                cell[at] = Sum_Sign[0];
            marked = true;
        }
        // The leading blank makes the cell width + 1 places long, matching the step that
        // write_layout uses between columns.
        Print_To_File(file, " %s", cell);
    }
    Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f }", 0.0, 0.0);
    Print_To_File(file, "\n");
}

static void write_keys(FILE *file)
{
    int n = Get_OLI_Table_Key_Count();
    if (n <= 0)
        return;
    // Lines are reserved for all keys although only those with a use count above 0 are printed, so
    // the space is enough in any case. This runs after the rows have been written.
    Reserve_OLI_Small_Lines(file, n);
    Move_OLI_Y_CM(file, -0.114);
    for (int i = 0; i < n; ++i)
        if (Get_OLI_Table_Key_Uses(i) > 0)
            Print_OLI_Line(file, "╬/%s╬r %s", Get_OLI_Table_Key_Name(i), Get_OLI_Table_Key_Text(i));
    Move_OLI_Y_CM(file, 0.228);
    Set_OLI_Left_Margin(file, Get_OLI_Left_Margin());
}

static void write_notes(FILE *file, int note_count, char **notes)
{
    if (note_count <= 0 || !notes)
        return;
    Reserve_OLI_Small_Lines(file, note_count);
    Move_OLI_Y_CM(file, -0.19);
    // A null note still prints an empty line, which keeps the number of lines equal to the number
    // reserved.
    for (int i = 0; i < note_count; ++i)
        Print_OLI_Line(file, "%s", notes[i] ? notes[i] : "");
    Move_OLI_Y_CM(file, 0.19);
}

// Fills in marks, measured width and sum. It needs the finished sel, as marks and measuring look
// only at selected rows, and its results are used by compute_widths, write_row and write_sum_line.
static void prepare_columns(OliTabColumnWork *w, int columns, int rows, const char *sel, unsigned flags)
{
    for (int i = 0; i < columns; ++i) {
        OliTabColumnWork *k = &w[i];
        k->measured = 0;
        k->under[0] = k->under[1] = k->bold[0] = k->bold[1] = NO_ROW;
        k->sum = 0.0;
        if (k->kind != OLI_KIND_NUMBER)
            continue;
        find_marks(k->c.underline_mark, k, rows, sel, k->under);
        find_marks(k->c.bold_mark, k, rows, sel, k->bold);
        if (flags & OLI_TAB_FIT) {
            // Only the selected value with the largest absolute value is formatted and measured,
            // and one place is added to its length.
            int r = extreme_row(k, rows, sel, true, true);
            if (r != NO_ROW) {
                char number[OLI_TABLE_CELL_SIZE];
                double v = printed_value(k, r);
                formatNumber(v, k->c.decimals == 0 ? 16 : 0, 0, 0, k->c.decimals, number);
                k->measured = MT_String_Length(number) + 1;
            }
        }
        if (k->c.sum) {
            bool not_given = false;
            // The sum runs over all rows, including those not selected for printing. "None" and
            // "blank" markers are passed over: 2, 4 and "---" with factor 0.5 give 3.
            for (int r = 0; r < rows; ++r) {
                double v = Get_OLI_Table_Value(k->c.data, k->c.stride, r);
                if (Round_To_Decimals(v - OLI_VALUE_NOT_GIVEN, 2) == 0.0)
                    not_given = true;
                else if (Round_To_Decimals(v - OLI_VALUE_NONE, 2) != 0.0 &&
                         Round_To_Decimals(v - OLI_VALUE_BLANK, 2) != 0.0)
                    k->sum += v * k->c.factor;
            }
            // One value that is not given makes the total unknown, so the marker replaces whatever
            // was added up.
            if (not_given)
                k->sum = OLI_VALUE_NOT_GIVEN;
        }
    }
}

// Writes the layout record: the number of header lines, whether there is a unit line, and the
// number of column boundaries, followed by the boundaries themselves. The counts must agree with
// the header lines that OliTabelle prints next.
static void write_layout(FILE *file, const OliTabColumnWork *w, int columns, unsigned flags, bool group_line)
{
    if (flags & OLI_TAB_NO_UNITS)
        Print_To_File(file, " %d 0 -1 -1 %d", group_line ? 2 : 1, columns - 1);
    else
        Print_To_File(file, " %d 1 -1 -1 %d", 1 + (group_line ? 1 : 0), columns - 1);
    if (flags & OLI_TAB_LAYOUT2)
        Print_To_File(file, " 0 0 0 0 0 0 0 %d", 2);
    Print_To_File(file, "\n");
    if (columns < 2)
        return;
    double position = 0.0, previous = 0.0;
    for (int i = 1; i < columns; ++i) {
        position += w[i - 1].width + 1;
        // A joined column repeats the boundary before it, while position keeps growing. Widths 4,
        // 6, 8 give boundaries 5 and 12; if the third column is joined, they are 5 and 5.
        double boundary = is_joined(&w[i].c) ? previous : position;
        Print_To_File(file, " %f", boundary);
        previous = boundary;
    }
    Print_To_File(file, "\n");
}

static void write_head(FILE *file, const int *head_counts, char **head_lines)
{
    if (!head_counts || !head_lines) {
        Print_To_File(file, "#SHOWTABLE\n 0 0 0\n");
        return;
    }
    Print_To_File(file, "#SHOWTABLE\n %d %d %d\n", head_counts[0], head_counts[1], head_counts[2]);
    // head_lines holds the lines of all three groups one after another, so counts 1, 0, 2 read
    // three entries. Null entries are written as empty lines to keep the count right.
    int n = 0;
    for (int i = 0; i < 3; ++i)
        n += head_counts[i] > 0 ? head_counts[i] : 0;
    for (int i = 0; i < n; ++i)
        Print_To_File(file, " %s\n", head_lines[i] ? head_lines[i] : "");
}

PrintResult OliTabelle(FILE *file, int columns, int rows, const OliTableColumn *column, const int *row_mask,
                       const int *separators, int selector, unsigned flags, const int *head_counts, char **head_lines,
                       int note_count, char **notes)
{
    flags &= 0xFFFF;
    if (!file || columns < 1 || rows < 1 || !column) {
        // With OLI_TAB_KEEP an empty table still sets the text flags, just as the end of a written
        // table does.
        if (flags & OLI_TAB_KEEP)
            OLI_setFlags(file, OLI_FLAGS_TEXT);
        return PRINT_OK;
    }
    // Columns not created by Alloc_OLI_Table_Columns need Set_OLI_Table_Allocated_Columns first.
    // The check comes before any output, so a refused table leaves no half-written block.
    if (columns > Allocated_Columns) {
        Output_Message_In_Mode(MSG_MODE_HOST, "%s", "Fehler in Funktion 'OliTabelle': zu wenig Spalten allociert!");
        return PRINT_FAILED;
    }
    OliTabColumnWork *w = (OliTabColumnWork *)Realloc_Mem(nullptr, columns * (int)sizeof(OliTabColumnWork), 1);
    for (int i = 0; i < columns; ++i) {
        w[i].c = column[i];
        // The texts are cut off at the end of their arrays in the copy, so the string functions
        // used later stay within them even if the caller filled an array completely.
        w[i].c.title[OLI_TABLE_TITLE_SIZE - 1] = '\0';
        w[i].c.label[OLI_TABLE_LABEL_SIZE - 1] = '\0';
        w[i].c.unit[OLI_TABLE_UNIT_SIZE - 1] = '\0';
        w[i].kind = Get_OLI_Table_Kind(column[i].unit);
    }
    // OLI_TAB_KEEP896 takes precedence: with it, neither OLI_TAB_KEEP nor a long table sets the
    // keep-table flags beforehand.
    if (flags & OLI_TAB_KEEP896) {
        OLI_setFlags(file, OLI_FLAGS_TEXT);
    } else {
        if (flags & OLI_TAB_KEEP)
            OLI_setFlags(file, OLI_FLAGS_KEEP_TABLE);
        if (rows >= Long_Rows)
            OLI_setFlags(file, OLI_FLAGS_KEEP_TABLE);
    }
    char *sel = (char *)Realloc_Mem(nullptr, rows, 0);
    // The order of these steps is fixed: selection first, then marks and sums over the selected
    // rows, then the table-wide extremes, and the widths last.
    select_rows(w, columns, rows, row_mask, flags, sel);
    prepare_columns(w, columns, rows, sel, flags);
    OliTabSelector s;
    find_selector(w, columns, rows, sel, selector, &s);
    compute_widths(w, columns, rows, flags);

    bool group_line = has_group_titles(w, columns);
    // One buffer serves the group, label and unit line in turn; each builder empties it first, so
    // a line must be printed before the next is built. Being static, it also makes the function
    // unfit for concurrent use.
    static OliHeadLine head;
    if (!(flags & OLI_TAB_NO_MOVES))
        Move_OLI_Y_CM(file, 0.1);
    write_head(file, head_counts, head_lines);
    write_layout(file, w, columns, flags, group_line);
    if (group_line) {
        build_group_line(w, columns, &head);
        Print_To_File(file, " %s\n", head.text);
    }
    build_label_line(w, columns, &head);
    Print_To_File(file, " %s\n", head.text);
    if (!(flags & OLI_TAB_NO_UNITS)) {
        build_unit_line(w, columns, &head);
        Print_To_File(file, " %s\n", head.text);
    }

    // The printed rows in output order.
    int *order = (int *)Realloc_Mem(nullptr, rows * (int)sizeof(int), 0);
    int printed = 0;
    for (int k = 0; k < rows; ++k) {
        int r = (flags & OLI_TAB_REVERSE) ? rows - 1 - k : k;
        if (!sel[r] || ((flags & OLI_TAB_SKIP_ZERO) && all_zero(w, columns, r)))
            continue;
        order[printed++] = r;
    }
    for (int k = 0; k < printed; ++k) {
        int r = order[k];
        write_row(file, w, columns, r, &s);
        // Groups go by output line and separators by data row. With OLI_TAB_REVERSE and 10 printed
        // rows, Group_Flags[0] belongs to data row 9, while separators[9] is read for that same
        // line.
        if (Group_Flags && Group_Flags[k]) {
            Print_To_File(file, "\n");
            Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f }", 0.5, 0.5);
        }
        if (separators && separators[r] && k + 1 < printed)
            Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_File(file, "\n");
    }
    bool summed = false;
    for (int i = 0; i < columns; ++i)
        summed = summed || (w[i].c.sum && w[i].kind == OLI_KIND_NUMBER);
    if (summed)
        write_sum_line(file, w, columns);
    Print_To_File(file, "#END_OF_TEXT\n");
    if (!(flags & OLI_TAB_NO_MOVES))
        Move_OLI_Y_CM(file, -0.4);
    write_keys(file);
    write_notes(file, note_count, notes);
    if (flags & OLI_TAB_KEEP)
        OLI_setFlags(file, OLI_FLAGS_TEXT);
    Free_Mem(&order);
    Free_Mem(&sel);
    Free_Mem(&w);
    return PRINT_OK;
}

// --- the record table ----------------------------------------------------

// Pads a text with blanks to len printed places.
static void pad(char *text, size_t size, int len)
{
    // A text already long enough gives a count of zero or less and stays unchanged. Length is
    // counted in printed places, but the blanks are appended at the byte end, and one byte is
    // always kept for the terminator.
    int n = len - MT_String_Length(text);
    size_t at = strlen(text);
    while (n-- > 0 && at + 1 < size)
        text[at++] = ' ';
    text[at] = '\0';
}

void Write_OLI_Record_Table(FILE *file, int lines, int columns, const OliTableLine *line)
{
    if (!file || lines < 1 || columns < 1 || !line)
        return;
    static char cell[OLI_TABLE_CELL_SIZE];
    // The first pass only measures. Name, unit and value widths are shared by all lines, so they
    // must be known before the boundaries and the first line are written.
    int name_len = 0, unit_len = 0, widest = 0;
    for (int l = 0; l < lines; ++l) {
        const OliTableLine *t = &line[l];
        bool rebar = Get_OLI_Table_Kind(t->unit) == OLI_KIND_REBAR;
        char text[OLI_TABLE_LINE_NAME_SIZE];
        // The precision from strnlen lets a name fill its whole array without a terminator.
        snprintf(text, sizeof text, "%.*s", (int)strnlen(t->name, sizeof t->name), t->name);
        int n = MT_String_Length(text);
        snprintf(text, sizeof text, "%.*s", (int)strnlen(t->unit, sizeof t->unit), t->unit);
        // A reinforcement line prints no unit text, so it must not widen the unit column either.
        int u = rebar ? 0 : MT_String_Length(text);
        name_len = n > name_len ? n : name_len;
        unit_len = u > unit_len ? u : unit_len;
        for (int c = 0; c < columns; ++c) {
            // The column number is passed as the row, because the data of a line holds one value
            // per column.
            Format_OLI_Table_Cell_Plain(t->unit, t->data, c, t->width, t->width, t->decimals, t->factor, 0, cell);
            int len = Get_OLI_Printed_Length(cell);
            widest = len > widest ? len : widest;
        }
    }
    Move_OLI_Y_CM(file, 0.1);
    Print_To_File(file, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", columns + 1);
    Print_To_File(file, " %f", (double)(name_len + 1));
    // The offset of 3 matches the blanks printed around name and unit below. With name 8, unit 4
    // and widest 6, the boundaries are 9, then 15, 22, 29 and so on in steps of 7.
    for (int c = 0; c < columns; ++c)
        Print_To_File(file, " %f", (double)(name_len + unit_len + 3 + c * (widest + 1)));
    Print_To_File(file, "\n");
    for (int l = 0; l < lines; ++l) {
        const OliTableLine *t = &line[l];
        bool rebar = Get_OLI_Table_Kind(t->unit) == OLI_KIND_REBAR;
        char name[OLI_TABLE_LINE_NAME_SIZE + 64];
        char unit[OLI_TABLE_LINE_UNIT_SIZE + 64];
        int n = (int)strnlen(t->name, sizeof t->name);
        if (rebar)
            snprintf(name, sizeof name, "╬u╬b%.*s╬r╬u", n, t->name);
        else
            snprintf(name, sizeof name, "╬b%.*s╬r", n, t->name);
        // Padding comes after the closing codes, so the added blanks are neither bold nor
        // underlined.
        pad(name, sizeof name, name_len);
        snprintf(unit, sizeof unit, "%.*s╬r", rebar ? 0 : (int)strnlen(t->unit, sizeof t->unit), t->unit);
        pad(unit, sizeof unit, unit_len);
        Print_To_File(file, " %s ", name);
        Print_To_File(file, " %s", unit);
        for (int c = 0; c < columns; ++c) {
            // The cells are formatted again, now with the common width, so values of different
            // lines stand under each other; the line's own width is still passed as the second
            // one.
            Format_OLI_Table_Cell_Plain(t->unit, t->data, c, widest, t->width, t->decimals, t->factor, 0, cell);
            Print_To_File(file, "%s", cell);
        }
        // Every line but the last is followed by a rule, so none stands directly before the end of
        // the table.
        if (l + 1 < lines)
            Print_To_File(file, " ╬{╬L 0 -1 -1 %f %f }", 1.0, 1.0);
        Print_To_File(file, "\n");
    }
    Print_To_File(file, "#END_OF_TEXT\n");
    Move_OLI_Y_CM(file, -0.4);
}
