// Cells of the print-list tables.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolitabcel.h"

#include "host/hostoli.h"
#include "itools/ioli/iolitabkey.h"
#include "itools/ubro/ubrosort.h"

#include <cmath>
#include <cstring>

// A number field: at most OLI_TABLE_MAX_WIDTH places or a number standing wider.
enum { FIELD_SIZE = OLI_TABLE_MAX_WIDTH + 100 };

// Bar diameters of the reinforcement layers, in m.
static const double Bar_Diameter[] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016,
                                      0.020, 0.025, 0.028, 0.032, 0.018, 0.022};

// A number that stands for a text. Get_OLI_Table_Marker hands out the text pointer of the matching
// entry and Is_OLI_Table_Ignored_Value tells entries apart by that pointer, so -1e100 and 1e100
// must remain entries 0 and 1 of Markers.
struct OliMarker {
    double value;
    const char *text;
};

// ý is the print font's infinity sign.
static const OliMarker Markers[] = {
    {-1e100, "-ý  "}, {1e100, " ý  "}, {2e100, "n.e. "}, {3e100, "auto"}, {-2e100, "---"}, {-3e100, "    "},
};

// TXT and GEW are matched by their first three characters, CHAR and ZZ as whole strings: "TXT
// Name" is a text column, "ZZ1" a number with that unit.
int Get_OLI_Table_Kind(const char *unit)
{
    if (!unit)
        return OLI_KIND_NUMBER;
    if (strncmp(unit, "TXT", 3) == 0)
        return OLI_KIND_TEXT;
    if (strncmp(unit, "GEW", 3) == 0)
        return OLI_KIND_REBAR;
    if (strcmp(unit, "CHAR") == 0)
        return OLI_KIND_CHAR;
    if (strcmp(unit, "ZZ") == 0)
        return OLI_KIND_ROW_NUMBER;
    return OLI_KIND_NUMBER;
}

const char *Get_OLI_Table_Unit_Text(const char *unit)
{
    switch (Get_OLI_Table_Kind(unit)) {
    case OLI_KIND_NUMBER:
        return unit ? unit : "";
    case OLI_KIND_TEXT:
    case OLI_KIND_REBAR:
        // A null unit has the kind number and does not get here. The result points into the
        // caller's string: "TXT Name" gives "Name".
        return strlen(unit) > 4 ? unit + 4 : "";
    default:
        return "";
    }
}

double Get_OLI_Table_Value(const void *data, int stride, int row)
{
    if (!data || row < 0)
        return OLI_VALUE_BLANK;
    double v;
    size_t step = stride > 0 ? (size_t)stride : sizeof(double);
    // Copied bytewise because a row stride need not leave the double aligned. Without a positive
    // stride row 3 starts at byte 24.
    memcpy(&v, (const char *)data + (size_t)row * step, sizeof v);
    return v;
}

const char *Get_OLI_Table_Marker(double value)
{
    // Written as a negation so that NaN, which fails the comparison, leaves here as an ordinary
    // value.
    if (!(std::fabs(value) >= 0.5e100))
        return nullptr;
    // Doubles near 1e100 lie about 1e84 apart, so a difference that rounds to zero means an exact
    // match: 1.5e100 passes the test above but matches no entry.
    for (const OliMarker &m : Markers)
        if (Round_To_Decimals(value - m.value, 2) == 0.0)
            return m.text;
    return nullptr;
}

int Is_OLI_Table_Ignored_Value(double value)
{
    const char *m = Get_OLI_Table_Marker(value);
    return m && m != Markers[0].text && m != Markers[1].text;
}

static int clamp_width(int w)
{
    return w < 0 ? 0 : w > OLI_TABLE_MAX_WIDTH ? OLI_TABLE_MAX_WIDTH : w;
}

static void append_blanks(char *buffer, int n)
{
    size_t len = strlen(buffer);
    if (n <= 0 || len + 1 >= OLI_TABLE_CELL_SIZE)
        return;
    if ((size_t)n > OLI_TABLE_CELL_SIZE - 1 - len)
        n = (int)(OLI_TABLE_CELL_SIZE - 1 - len);
    memset(buffer + len, ' ', (size_t)n);
    buffer[len + (size_t)n] = '\0';
}

// The text of a row: rows are stride bytes apart, or max(width, decimals)
// for dense texts. Never read beyond the row.
static void row_text(const void *data, int stride, int width, int decimals, int row, char *text, size_t size)
{
    text[0] = '\0';
    if (!data || row < 0)
        return;
    // Dense texts stand at the larger of the two declared sizes: width 12 and decimals 0 put row 3
    // at byte 36.
    int spacing = stride > 0 ? stride : (width > decimals ? width : decimals);
    if (spacing < 1)
        spacing = 1;
    const char *p = (const char *)data + (size_t)row * (size_t)spacing;
    size_t n = strnlen(p, (size_t)spacing);
    if (n >= OLI_TABLE_MAX_TEXT) {
        snprintf(text, size, "?????");
        return;
    }
    memcpy(text, p, n);
    text[n] = '\0';
}

// The text fitted into places printed places: mark-up takes no room and is
// never cut apart, a span left open by the cut is closed, and blanks fill
// the rest.
static void fit_text(const char *text, int places, char *out, size_t size)
{
    size_t k = 0;
    int printed = 0;
    bool open = false;
    const unsigned char *p = (const unsigned char *)text;
    // The margin of 4 bytes keeps room for a closing ╬r and the terminator. Mark-up is tested
    // before the places are, so it is copied even when they are used up: with 3 places "ab╬bcd"
    // becomes "ab╬bc╬r".
    while (*p && k + 4 < size) {
        if (*p == 0xCE) {
            if (!p[1])
                break;
            size_t n = 2;
            // ╬{ is copied up to its closing brace as one piece and leaves open unchanged; of the
            // other pairs, r clears it and the rest set it.
            if (p[1] == '{') {
                while (p[n] && p[n] != '}' && p[n] != '\n')
                    ++n;
                if (p[n] == '}')
                    ++n;
            } else {
                open = p[1] != 'r';
            }
            if (k + n + 4 >= size)
                break;
            memcpy(out + k, p, n);
            k += n;
            p += n;
            continue;
        }
        if (printed >= places)
            break;
        out[k++] = (char)*p++;
        ++printed;
    }
    if (*p && open && k + 3 < size) {
        memcpy(out + k, "╬r", 2);
        k += 2;
    }
    for (; printed < places && k + 1 < size; ++printed)
        out[k++] = ' ';
    out[k] = '\0';
}

// "  " and the text in w - 1 places: a cell of w + 1 printed places.
static void text_cell(const void *data, int stride, int row, int w, int width, int decimals, char *buffer)
{
    char text[OLI_TABLE_MAX_TEXT + 1];
    row_text(data, stride, width, decimals, row, text, sizeof text);
    buffer[0] = buffer[1] = ' ';
    fit_text(text, w > 0 ? w - 1 : 0, buffer + 2, OLI_TABLE_CELL_SIZE - 2);
}

static void char_cell(const void *data, int stride, int row, int w, char *buffer)
{
    char field[OLI_TABLE_MAX_WIDTH + 2];
    memset(field, ' ', (size_t)w);
    field[w] = '\0';
    if (data && row >= 0 && w > 0) {
        char c = *((const char *)data + (size_t)row * (size_t)(stride > 0 ? stride : 1));
        // The character stands in the middle, at index 2 of 5 places. A null character becomes a
        // blank, since it would end the string early.
        field[w / 2] = c ? c : ' ';
    }
    snprintf(buffer, OLI_TABLE_CELL_SIZE, " %s", field);
}

static void rebar_cell(const void *data, int stride, int row, int w, char *buffer)
{
    char text[128] = "";
    if (data && row >= 0) {
        OliRebarLayer layer;
        size_t step = stride > 0 ? (size_t)stride : sizeof layer;
        memcpy(&layer, (const char *)data + (size_t)row * step, sizeof layer);
        // The diameter is an index into Bar_Diameter: 2 gives 0.010 m, printed as 10. An index out
        // of range prints as 0 instead of reading past the table.
        int d = layer.diameter >= 0 && layer.diameter < (int)(sizeof Bar_Diameter / sizeof Bar_Diameter[0])
                    ? layer.diameter : -1;
        double mm = d < 0 ? 0.0 : Bar_Diameter[d] * 1000.0;
        if (layer.bars < 0)
            snprintf(text, sizeof text, "---  ");
        else if (layer.bars > 0 && layer.bundle >= 2)
            snprintf(text, sizeof text, " ╬b%s%d %s %.0f %der Bnd.╬r", "╬u", layer.bars, "î", mm, layer.bundle);
        else if (layer.bars > 0)
            snprintf(text, sizeof text, " ╬b%s%d %s %.0f╬r", "╬u", layer.bars, "î", mm);
    }
    buffer[0] = '\0';
    // The blanks go in front to align the text right; a text longer than the column gets none and
    // runs past it.
    append_blanks(buffer, w - MT_String_Length(text) + 1);
    strncat(buffer, text, OLI_TABLE_CELL_SIZE - 1 - strlen(buffer));
}

// The number formatter pads to a few dozen places only: a wider column gets
// the rest of its blanks here.
static void right_align(char *field, int w)
{
    size_t len = strlen(field);
    if ((int)len >= w)
        return;
    size_t pad = (size_t)w - len;
    // The terminator moves along, and the ranges may overlap, hence memmove: "12.5" in 8 places
    // shifts by 4. The field must hold w + 1 bytes.
    memmove(field + pad, field, len + 1);
    memset(field, ' ', pad);
}

// The field of a numeric or row-number cell in w places; marker tells
// whether a marker text took its place.
static void number_field(int kind, const char *unit, const void *data, int stride, int row, int w, int decimals,
                         double factor, char *field, bool *marker)
{
    *marker = false;
    if (kind == OLI_KIND_ROW_NUMBER) {
        // Here decimals is the number of the first row: 5 numbers the rows 5, 6, 7, and a value
        // below 1 starts at 1. The data array is not read.
        formatNumber((double)row + (decimals < 1 ? 1 : decimals), 16, w, 0, 0, field);
        right_align(field, w);
        return;
    }
    double v = Get_OLI_Table_Value(data, stride, row);
    // Tested before the factor is applied, because a scaled marker would no longer match its
    // entry.
    const char *m = Get_OLI_Table_Marker(v);
    if (m) {
        snprintf(field, FIELD_SIZE, "%*s", w, m);
        *marker = true;
    } else if (unit && strstr(unit, "cm╬/2") && v > -1e-8 && v < 1e-8) {
        memset(field, ' ', (size_t)w);
        field[w] = '\0';
        if (w > 0)
            field[w / 2] = '-';
    } else {
        formatNumber(v * factor, decimals == 0 ? 16 : 0, w, 0, decimals, field);
    }
    right_align(field, w);
}

// Serves both public formatters: the kind picks a cell writer, then a key, if given, is appended
// to what it wrote. The buffer must hold OLI_TABLE_CELL_SIZE bytes, as the writers limit
// themselves by that size.
static char *format_cell(const char *unit, const void *data, int stride, int row, int column_width, int width,
                         int decimals, double factor, int underline, int bold, const int *key, char *buffer)
{
    int kind = Get_OLI_Table_Kind(unit);
    int w = clamp_width(column_width);
    buffer[0] = '\0';
    switch (kind) {
    case OLI_KIND_TEXT:
        text_cell(data, stride, row, w, width, decimals, buffer);
        break;
    case OLI_KIND_CHAR:
        char_cell(data, stride, row, w, buffer);
        break;
    case OLI_KIND_REBAR:
        rebar_cell(data, stride, row, w, buffer);
        break;
    default: {
        char field[FIELD_SIZE];
        bool marker;
        number_field(kind, unit, data, stride, row, w, decimals, factor, field, &marker);
        const char *shown = field;
        if (key && Get_OLI_Table_Key_Count() > 0) {
            // Places for the longest key name are taken from the front of the field, so the cell
            // keeps its printed width: 8 places with names of up to 2 characters show the last 6,
            // and the name with its padding fills the other 2.
            size_t skip = (size_t)Get_OLI_Table_Key_Name_Length();
            size_t len = strlen(field);
            shown = field + (skip < len ? skip : len);
        }
        // Underline wins over bold; a marker text is not underlined but may be bold.
        if (underline && !marker)
            snprintf(buffer, OLI_TABLE_CELL_SIZE, " ╬u%s╬r", shown);
        else if (bold)
            snprintf(buffer, OLI_TABLE_CELL_SIZE, " ╬b%s╬r", shown);
        else
            snprintf(buffer, OLI_TABLE_CELL_SIZE, " %s", shown);
        break;
    }
    }
    if (key) {
        // An unknown number still gets an empty raised name and the padding, which keeps the
        // columns in line. Uses are counted per call, so formatting a cell twice counts twice.
        int i = Find_OLI_Table_Key(*key);
        const char *name = i >= 0 ? Get_OLI_Table_Key_Name(i) : "";
        if (i >= 0)
            Use_OLI_Table_Key(i);
        size_t len = strlen(buffer);
        snprintf(buffer + len, OLI_TABLE_CELL_SIZE - len, "╬/%s╬r", name);
        if (Get_OLI_Table_Key_Count() > 0)
            append_blanks(buffer, Get_OLI_Table_Key_Name_Length() - (int)strlen(name));
    }
    return buffer;
}

char *Format_OLI_Table_Cell(const OliTableColumn *column, const void *data, int row, int column_width, int width,
                            int decimals, double factor, int underline, int bold, char *buffer, const int *key)
{
    if (!buffer)
        return buffer;
    if (!column) {
        buffer[0] = '\0';
        return buffer;
    }
    return format_cell(column->unit, data, column->stride, row, column_width, width, decimals, factor, underline,
                       bold, key, buffer);
}

char *Format_OLI_Table_Cell_Plain(const char *kind, const void *data, int row, int column_width, int width,
                                  int decimals, double factor, int underline, char *buffer)
{
    if (!buffer)
        return buffer;
    // Stride -1 makes each reader fall back to its dense spacing: one double, one character, one
    // rebar record, or the larger of width and decimals for texts.
    return format_cell(kind, data, -1, row, column_width, width, decimals, factor, underline, 0, nullptr, buffer);
}
