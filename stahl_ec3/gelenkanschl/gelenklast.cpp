// Load combinations of a hinged beam connection: allocation, copy, the file
// block, compaction and the row tests.
#include "stahl_ec3/gelenkanschl/gelenklast.h"

#include "host/hostfmt.h"
#include "host/hostnum.h"
#include "host/hosttext.h"
#include "material/matfile.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "vyrlib/filever.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <initializer_list>

// A force above this magnitude (N) is a load: the no-load limit, so that a
// row without load and a force that counts as none are one and the same.
static const double LOAD_TOLERANCE = GELENKANSCHL_NO_FORCE;

static char read_error[256];

void Reset_Gelenklasten_State(void)
{
    read_error[0] = '\0';
}

const char *Get_Gelenklasten_Read_Error(void)
{
    return read_error;
}

void Set_Gelenklasten_Read_Error(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(read_error, sizeof read_error, format, ap);
    va_end(ap);
    char utf8[512];
    Host_CP850_To_UTF8(read_error, -1, utf8, sizeof utf8);
    std::fprintf(stderr, "%s\n", utf8);
}

// n rows as a new table has them: zeroed, the names " ".
static void clear_rows(GelenklastenRow *rows, int n)
{
    std::memset(static_cast<void *>(rows), 0, static_cast<size_t>(n) * sizeof(GelenklastenRow));
    for (int i = 0; i < n; ++i)
        rows[i].name[0] = ' ';
}

// Zeroed rows with the names " ", arrays of n rows each in one block (a
// table's two arrays lie in one block: rows_b behind rows_a, so that a large
// table fills whole huge pages rather than two part-filled ones).
static GelenklastenRow *alloc_rows(int n, int arrays)
{
    const size_t total = static_cast<size_t>(n) * static_cast<size_t>(arrays);
    GelenklastenRow *rows = static_cast<GelenklastenRow *>(
        Alloc_Zeroed_Block(__FILE__, __LINE__, "GelenklastenRow", total, sizeof(GelenklastenRow)));
    if (!rows)
        Abort_Session_No_Memory();
    for (size_t i = 0; i < total; ++i)
        rows[i].name[0] = ' ';
    return rows;
}

// Both arrays lie in the one block that Alloc_Gelenklasten gives them
// (rows_b right behind the capacity rows of rows_a); else each array that is
// there is a block of its own (the load page's, a working copy's one array).
static bool one_block(const GelenklastenTable *table)
{
    return table->rows_a && table->rows_b == table->rows_a + table->capacity;
}

void Separate_Gelenklasten_Arrays(GelenklastenTable *table)
{
    if (!table || !one_block(table))
        return;
    const size_t bytes = static_cast<size_t>(table->capacity) * sizeof(GelenklastenRow);
    GelenklastenRow *a = alloc_rows(table->capacity, 1);
    GelenklastenRow *b = alloc_rows(table->capacity, 1);
    std::memcpy(static_cast<void *>(a), table->rows_a, bytes);
    std::memcpy(static_cast<void *>(b), table->rows_b, bytes);
    Free_Block(__FILE__, __LINE__, "GelenklastenRow", table->rows_a);
    table->rows_a = a;
    table->rows_b = b;
}

void Free_Gelenklasten(GelenklastenTable *table)
{
    if (!table)
        return;
    if (one_block(table)) {
        Free_Block(__FILE__, __LINE__, "GelenklastenRow", table->rows_a);
    } else {
        if (table->rows_a)
            Free_Block(__FILE__, __LINE__, "GelenklastenRow", table->rows_a);
        if (table->rows_b)
            Free_Block(__FILE__, __LINE__, "GelenklastenRow", table->rows_b);
    }
    table->rows_a = nullptr;
    table->rows_b = nullptr;
    table->count = 0;
    table->capacity = 0;
    table->none_stored = 0;
}

void Alloc_Gelenklasten(GelenklastenTable *table, int n, int mode)
{
    if (!table)
        return;
    const int rows = n < 1 ? 1 : n;
    if (table->rows_a && table->rows_b && table->capacity >= rows) {
        clear_rows(table->rows_a, rows);
        clear_rows(table->rows_b, rows);
    } else {
        Free_Gelenklasten(table);
        table->rows_a = alloc_rows(rows, 2);
        table->rows_b = table->rows_a + rows;
        table->capacity = rows;
    }
    table->count = rows;
    table->mode = mode;
    table->none_stored = 0;
}

static void copy_row(const GelenklastenRow *src, GelenklastenRow *dst)
{
    Host_Copy_Text(dst->name, src->name, GELENKLASTEN_NAME_SIZE);
    dst->N1 = src->N1;
    dst->V1z = src->V1z;
    dst->V1y = src->V1y;
    dst->N2 = src->N2;
    dst->V2z = src->V2z;
    dst->V2y = src->V2y;
}

// rows rows of to, each as a new table has it, then the first count of
// from (none when from is null): one sweep over the rows (a calculation
// copies its table every time).
static void copy_rows(const GelenklastenRow *from, int count, GelenklastenRow *to, int rows)
{
    for (int i = 0; i < rows; ++i) {
        GelenklastenRow row;
        clear_rows(&row, 1);
        if (from && i < count)
            copy_row(&from[i], &row);
        to[i] = row;
    }
}

void Copy_Gelenklasten(const GelenklastenTable *src, GelenklastenTable *dst)
{
    if (!src || !dst || src == dst)
        return;
    const int rows = src->count < 1 ? 1 : src->count;
    if (dst->rows_a && dst->rows_b && dst->capacity >= rows) {
        dst->count = rows; // the arrays are reused: every row is written below
        dst->mode = src->mode;
    } else {
        Alloc_Gelenklasten(dst, src->count, src->mode);
    }
    dst->none_stored = src->none_stored;
    copy_rows(src->rows_a, src->count, dst->rows_a, rows);
    copy_rows(src->rows_b, src->count, dst->rows_b, rows);
}

void Copy_Gelenklasten_Active(const GelenklastenTable *src, GelenklastenTable *dst)
{
    if (!src || !dst || src == dst)
        return;
    const int rows = src->count < 1 ? 1 : src->count;
    const bool hinge = src->mode == GELENKLASTEN_MODE_HINGE;
    GelenklastenRow *&active = hinge ? dst->rows_b : dst->rows_a;
    GelenklastenRow *&other = hinge ? dst->rows_a : dst->rows_b;
    if (!active || other || dst->capacity < rows) {
        Free_Gelenklasten(dst);
        active = alloc_rows(rows, 1);
        dst->capacity = rows;
    }
    dst->count = rows;
    dst->mode = src->mode;
    dst->none_stored = src->none_stored;
    copy_rows(hinge ? src->rows_b : src->rows_a, src->count, active, rows);
}

// A control character of a name (a tab or a line break from an import)
// would split its token: it counts as a blank, in the writer and the reader
// alike, so that a name read back is the name written.
static void blank_control_characters(char *name)
{
    for (char *c = name; *c; ++c)
        if (static_cast<unsigned char>(*c) < 0x20 || *c == 0x7f)
            *c = ' ';
}

// Drops the blanks at the end of a name; a leading blank is the user's and
// stays.
static void trim_end(char *name)
{
    for (size_t n = std::strlen(name); n > 0 && name[n - 1] == ' '; --n)
        name[n - 1] = '\0';
}

// A force (N) so that the reader takes it back as the same double: as "%lf"
// writes it (a table keeps the bytes it always had), and one nearer to 0 than
// 1e-40 N, whose digits after the point would outrun a word of the reader,
// with an exponent ("1e-97").
static bool write_force(FILE *file, double f)
{
    if (f != 0.0 && std::fabs(f) < 1e-40)
        return Host_Fprintf_Exact(file, " %le", f) >= 0;
    return Host_Fprintf_Exact(file, " %lf", f) >= 0;
}

// One row: the name as a blank-free token of 40 characters, then the forces.
static bool write_row(FILE *file, GelenklastenRow *row)
{
    char *name = row->name;
    name[GELENKLASTEN_NAME_SIZE - 1] = '\0';
    blank_control_characters(name);
    Pad_String(name, GELENKLASTEN_NAME_WIDTH + 1);
    Convert_Blank_To_Tilde(name);
    bool ok = std::fprintf(file, " %s\n", name) >= 0;
    Convert_Tilde_To_Blank(name);
    trim_end(name);
    for (double f : {row->N1, row->V1z, row->N2, row->V2z, row->V1y, row->V2y})
        ok = ok && write_force(file, f);
    return ok && std::fprintf(file, "\n") >= 0;
}

// A row as a new table has it: no force and a name of blanks.
static bool blank_row(const GelenklastenRow &r)
{
    for (double f : {r.N1, r.V1z, r.V1y, r.N2, r.V2z, r.V2y})
        if (f != 0.0)
            return false;
    return std::strspn(r.name, " ") == std::strlen(r.name);
}

IoResult Write_Gelenklasten(FILE *file, GelenklastenTable *table)
{
    if (!file || !table || table->count < 1 || !table->rows_a || !table->rows_b)
        return IO_FAILED;
    if (table->count > GELENKLASTEN_MAX_ROWS) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: %d Lastfälle, höchstens %d können gespeichert werden",
                                    table->count, GELENKLASTEN_MAX_ROWS);
        return IO_FAILED;
    }
    // a block read without combinations stays without them while its row is untouched
    const int count = table->none_stored && table->count == 1 && blank_row(table->rows_a[0]) &&
                              blank_row(table->rows_b[0])
                          ? 0
                          : table->count;
    if (std::fprintf(file, " %d\n", GELENKLASTEN_BLOCK_VERSION) < 0 ||
        std::fprintf(file, " %d %d %d\n", table->mode, count, 0) < 0)
        return IO_FAILED;
    for (int i = 0; i < count; ++i)
        if (!write_row(file, &table->rows_a[i]))
            return IO_FAILED;
    for (int i = 0; i < count; ++i)
        if (!write_row(file, &table->rows_b[i]))
            return IO_FAILED;
    return Io_Fail_If(std::ferror(file) != 0);
}

static const char *array_label(int array)
{
    return array == 0 ? "Bezugspunkt" : "Gelenk";
}

// A force of a row (N), read as the load page's fields take one, with the
// same bounds: a number word with a point (no hexadecimal); the word in
// word (at most size - 1 characters) and what it read as
// (DECIMAL_WORD_*; a missing or overlong word is none).
static int read_force(FILE *file, double *force, char *word, int size)
{
    word[0] = '\0';
    if (!Read_Token(file, word, size)) {
        word[0] = '\0';
        return DECIMAL_WORD_NONE;
    }
    return Read_Decimal_Number_Word(word, 0, force);
}

static bool read_row(FILE *file, int version, GelenklastenRow *row, int index, int array)
{
    char name[GELENKLASTEN_NAME_SIZE];
    if (!Read_Token(file, name, GELENKLASTEN_NAME_SIZE)) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle (%s), Zeile %d: Name fehlt oder ist länger als %d Zeichen",
                                    array_label(array), index + 1, GELENKLASTEN_NAME_SIZE - 1);
        return false;
    }
    Convert_Tilde_To_Blank(name);
    blank_control_characters(name);
    name[GELENKLASTEN_NAME_WIDTH] = '\0';   // the characters a name keeps, as the writer keeps them
    trim_end(name);
    Host_Copy_Text(row->name, name, GELENKLASTEN_NAME_SIZE);
    // A force is read as the load page's fields take one (no hexadecimal),
    // and refused with what the field says of the same word.
    double *const read_order[6] = {&row->N1, &row->V1z, &row->N2, &row->V2z, &row->V1y, &row->V2y};
    for (int k = 0; k < (version > 0 ? 6 : 4); ++k) {
        char word[64];
        switch (read_force(file, read_order[k], word, (int)sizeof word)) {
        case DECIMAL_WORD_TAKEN:
            // The page shows a force in kN: one whose kN is no normal double
            // is nearer to 0 than the fields take, and 0 to the run's
            // arithmetic. (The word reader refuses a subnormal word, so the
            // value is 0 or normal and compares alike in every mode.)
            if (*read_order[k] == 0.0 || std::fabs(*read_order[k]) >= GELENKLASTEN_MIN_FORCE)
                continue;
            Set_Gelenklasten_Read_Error("Lastfalltabelle (%s), Zeile %d: Schnittgröße «%s» N liegt zu nahe an 0, "
                                        "um als Zahl gelesen zu werden",
                                        array_label(array), index + 1, word);
            return false;
        case DECIMAL_WORD_TOO_LARGE:
            Set_Gelenklasten_Read_Error("Lastfalltabelle (%s), Zeile %d: Schnittgröße «%s» N liegt außerhalb von "
                                        "±%.0f kN",
                                        array_label(array), index + 1, word, GELENKLASTEN_MAX_FORCE * 0.001);
            return false;
        case DECIMAL_WORD_TOO_SMALL:
            Set_Gelenklasten_Read_Error("Lastfalltabelle (%s), Zeile %d: Schnittgröße «%s» N liegt zu nahe an 0, "
                                        "um als Zahl gelesen zu werden",
                                        array_label(array), index + 1, word);
            return false;
        default:
            Set_Gelenklasten_Read_Error(
                "Lastfalltabelle (%s), Zeile %d: Schnittgrößen fehlen oder sind keine endlichen Zahlen",
                array_label(array), index + 1);
            return false;
        }
    }
    const double forces[6] = {row->N1, row->V1z, row->V1y, row->N2, row->V2z, row->V2y};
    for (double f : forces)
        if (std::fabs(f) > GELENKLASTEN_MAX_FORCE) {
            Set_Gelenklasten_Read_Error("Lastfalltabelle (%s), Zeile %d: Schnittgröße %.6g kN liegt außerhalb von "
                                        "±%.0f kN",
                                        array_label(array), index + 1, f * 0.001, GELENKLASTEN_MAX_FORCE * 0.001);
            return false;
        }
    return true;
}

IoResult Read_Gelenklasten(FILE *file, GelenklastenTable *table)
{
    if (!file || !table)
        return IO_FAILED;
    read_error[0] = '\0';
    int version = 0;
    if (!Read_Int(file, &version)) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: Blockversion nicht lesbar");
        return IO_FAILED;
    }
    if (version < 0 || Check_File_Version(version, GELENKLASTEN_BLOCK_VERSION, FILE_VERSION_INPUT) != VERSION_ACCEPTED) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: Blockversion %d wird nicht gelesen", version);
        return IO_FAILED;
    }
    int mode = 0, count = 0, spare = 0;
    if (!Read_Int(file, &mode) || !Read_Int(file, &count) || !Read_Int(file, &spare)) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: Modus und Anzahl der Lastfälle nicht lesbar");
        return IO_FAILED;
    }
    if (mode != GELENKLASTEN_MODE_REFERENCE && mode != GELENKLASTEN_MODE_HINGE && mode != GELENKLASTEN_MODE_NO_LOADS) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: unbekannter Modus %d", mode);
        return IO_FAILED;
    }
    if (count > GELENKLASTEN_MAX_ROWS) {
        Set_Gelenklasten_Read_Error("Lastfalltabelle: %d Lastfälle, höchstens %d sind zulässig", count,
                                    GELENKLASTEN_MAX_ROWS);
        return IO_FAILED;
    }
    GelenklastenTable scratch{};
    Alloc_Gelenklasten(&scratch, count, mode);
    for (int array = 0; array < 2 && count > 0; ++array) {
        GelenklastenRow *rows = array == 0 ? scratch.rows_a : scratch.rows_b;
        for (int i = 0; i < count; ++i)
            if (!read_row(file, version, &rows[i], i, array)) {
                Free_Gelenklasten(&scratch);
                return IO_FAILED;
            }
    }
    Free_Gelenklasten(table);
    *table = scratch;
    table->none_stored = count == 0;
    return IO_OK;
}

static const GelenklastenRow *active_rows(const GelenklastenTable *table)
{
    return table->mode == GELENKLASTEN_MODE_HINGE ? table->rows_b : table->rows_a;
}

static int row_has_load(const GelenklastenRow *r)
{
    const double forces[6] = {r->N1, r->V1z, r->V1y, r->N2, r->V2z, r->V2y};
    for (double f : forces)
        if (std::fabs(f) > LOAD_TOLERANCE)
            return 1;
    return 0;
}

int Gelenkanschl_Force_Decimals(double kn, int least)
{
    // A whole unit of the last place at least: 5 N reads 0.005 kN, not 0.01.
    const double a = std::fabs(kn);
    int d = least < 0 ? 0 : least;
    if (!(a * 1000.0 > GELENKANSCHL_NO_FORCE) || !std::isfinite(a))
        return d; // no force: the plain decimals
    double unit = std::pow(10.0, -d);
    while (d < 5 && a < unit * (1.0 - 1e-9)) {
        ++d;
        unit *= 0.1;
    }
    return d;
}

int Gelenkanschl_Load_Decimals(double kn, int least)
{
    int d = Gelenkanschl_Force_Decimals(kn, least);
    const double a = std::fabs(kn);
    if (!std::isfinite(a))
        return d;
    // the digits the force has: the fewest with which it reads as it is
    // (within the binary noise of a value typed in kN and stored in N)
    double scale = std::pow(10.0, d);
    while (d < GELENKANSCHL_LOAD_DECIMALS && std::fabs(std::round(a * scale) - a * scale) > 1e-9 * (1.0 + a * scale)) {
        ++d;
        scale *= 10.0;
    }
    return d;
}

int Check_Gelenklasten_Row(const GelenklastenTable *table, int i)
{
    if (!table || i < 0 || i >= table->count)
        return 0;
    const GelenklastenRow *rows = active_rows(table);
    return rows ? row_has_load(&rows[i]) : 0;
}

int Count_Loaded_Gelenklasten_Rows(const GelenklastenTable *table)
{
    int n = 0;
    for (int i = 0; table && i < table->count; ++i)
        n += Check_Gelenklasten_Row(table, i);
    return n;
}

void Compact_Gelenklasten(GelenklastenTable *table)
{
    if (!table || table->mode == GELENKLASTEN_MODE_NO_LOADS || table->count <= 0)
        return;
    GelenklastenRow *rows = table->mode == GELENKLASTEN_MODE_HINGE ? table->rows_b : table->rows_a;
    if (!rows)
        return;
    // The loaded rows move up in their order; when none is loaded the last
    // row examined stays, as the row-by-row removal leaves it.
    int kept = 0;
    for (int i = 0; i < table->count; ++i)
        if (row_has_load(&rows[i])) {
            if (kept != i)
                copy_row(&rows[i], &rows[kept]);
            ++kept;
        }
    if (kept == 0) {
        if (table->count > 1)
            copy_row(&rows[table->count - 1], &rows[0]);
        kept = 1;
    }
    table->count = kept;
}

int Check_Transverse_Loads(const GelenkanschlRecord *record)
{
    if (!record || record->design_code != 0 || record->model.eccs_design != 0 || record->model.kind != 3)
        return 0;
    const GelenklastenTable *t = &record->loads;
    const GelenklastenRow *rows = t->count > 0 ? active_rows(t) : nullptr;
    if (!rows)
        return 0;
    const int right = record->model.side[0].present;
    const int left = record->model.side[1].present;
    for (int i = 0; i < t->count; ++i) {
        if (!row_has_load(&rows[i]))
            continue;
        if ((std::fabs(rows[i].V1y) > LOAD_TOLERANCE && right) || (std::fabs(rows[i].V2y) > LOAD_TOLERANCE && left))
            return 1;
    }
    return 0;
}
