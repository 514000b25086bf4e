// Print-list paragraph writer.
#include "itools/ioli/ioliwrt.h"

#include "host/hostenv.h"
#include "host/hostfmt.h"
#include "vyrlib/vyrstdio.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

const OliParaFormat OLI_Default_Para_Format = {
    0,       // flags
    nullptr, // writer1
    nullptr, // writer2
    4,       // style
    0.0,     // space before
    0.0,     // second spacing
    2,       // unit flags of the space before
    2,       // unit flags of the second spacing
    0.0,     // indent
    0.0,     // second indent
    2,       // unit flags of the indent
    2,       // unit flags of the second indent
    1.0,     // factor
    0,       // extra1
    0,       // extra2
    nullptr, // tab writer
    nullptr  // user
};

static OliWriterState W;

OliFprintfFct Get_OLI_Fprintf(void)
{
    const StdioFctTable *table = VYR_STDIO_FCT ? VYR_STDIO_FCT : Get_Stdio_Table();
    return table && table->fct_fprintf ? table->fct_fprintf : fprintf;
}

int Get_OLI_Unit_Code(int32_t unit_flags)
{
    if (unit_flags & 2)
        return 2;
    if (unit_flags & 1)
        return 1;
    return 4;
}

static void init_writer(void)
{
    W.current = OLI_Default_Para_Format;
    W.written = OLI_Default_Para_Format;
    W.state = 1;
    W.tab_count = 0;
    W.version = 0;
    W.written_version = 0;
}

static void ensure_init(void)
{
    if (W.state == 0)
        init_writer();
}

void Restart_OLI_Writer(void)
{
    memset(&W, 0, sizeof W);
}

const OliWriterState *Get_OLI_Writer_State(void)
{
    return &W;
}

// --- formats -------------------------------------------------------------

static bool same_double(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// Field by field, doubles by their bits: the record as one block of memory.
static bool same_format(const OliParaFormat &a, const OliParaFormat &b)
{
    return a.flags == b.flags && a.writer1 == b.writer1 && a.writer2 == b.writer2 && a.style == b.style &&
           same_double(a.space_before, b.space_before) && same_double(a.second_spacing, b.second_spacing) &&
           a.space_units == b.space_units && a.second_spacing_units == b.second_spacing_units &&
           same_double(a.indent, b.indent) && same_double(a.second_indent, b.second_indent) &&
           a.indent_units == b.indent_units && a.second_indent_units == b.second_indent_units &&
           same_double(a.factor, b.factor) && a.extra1 == b.extra1 && a.extra2 == b.extra2 &&
           a.tab_writer == b.tab_writer && a.user == b.user;
}

static uint32_t presence_flags(const OliParaFormat &f)
{
    uint32_t flags = f.flags & ~(uint32_t)(OLI_PF_WRITER1 | OLI_PF_WRITER2 | OLI_PF_SPACE | OLI_PF_INDENT |
                                           OLI_PF_TABS | OLI_PF_EXTRA | OLI_PF_FACTOR | OLI_PF_SPACING2);
    if (f.writer1)
        flags |= OLI_PF_WRITER1;
    if (f.writer2)
        flags |= OLI_PF_WRITER2;
    if (f.space_before != 0.0)
        flags |= OLI_PF_SPACE;
    if (f.indent != 0.0 || f.second_indent != 0.0)
        flags |= OLI_PF_INDENT;
    if (f.tab_writer)
        flags |= OLI_PF_TABS;
    if (f.extra1 != 0 || f.extra2 != 0)
        flags |= OLI_PF_EXTRA;
    if (f.factor != 1.0)
        flags |= OLI_PF_FACTOR;
    if (f.second_spacing != 0.0)
        flags |= OLI_PF_SPACING2;
    return flags;
}

// A unit code and a length ("%d %.6g") onto line.
static HostLine &length(HostLine &line, int32_t units, double value)
{
    return line.integer(Get_OLI_Unit_Code(units)).text(" ").general(value, 6);
}

// n bytes of text (no terminator needed, no null byte among them) to the
// stream, through the table's fprintf as every write (straight when it is
// the program's own, which writes them as they stand, registered or not);
// false when the write failed.
static bool write_bytes(FILE *stream, const char *text, size_t n)
{
    return n == 0 || Host_Write_Text(stream, text, n) >= 0;
}

// The line to the stream; false when the write failed.
static bool write_line(FILE *stream, const HostLine &line)
{
    return write_bytes(stream, line.c_str(), line.size());
}

namespace {
// The lines of one step of the writer gathered and written at once, in
// their order. Whoever else writes to the stream in between (a format's
// own writers) gets it flushed first.
class Batch {
  public:
    explicit Batch(FILE *s) : stream(s) {}
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;
    FILE *file() const { return stream; }
    void add(const char *text, size_t n)
    {
        if (n > sizeof bytes - used) {
            spill(text, n);
            return;
        }
        std::memcpy(bytes + used, text, n);
        used += n;
    }
    void add(const HostLine &line) { add(line.c_str(), line.size()); }
    void add(const char *text) { add(text, std::strlen(text)); }
    // Writes what is gathered; false when this or an earlier write failed
    // (nothing more is written then).
    bool flush()
    {
        if (!failed && !write_bytes(stream, bytes, used))
            failed = true;
        used = 0;
        return !failed;
    }

  private:
    void spill(const char *text, size_t n)
    {
        if (!flush())
            return;
        if (n > sizeof bytes) {
            if (!write_bytes(stream, text, n))
                failed = true;
            return;
        }
        std::memcpy(bytes, text, n);
        used = n;
    }
    FILE *stream;
    bool failed = false;
    size_t used = 0;
    char bytes[512];
};
} // namespace

static void tab_lines(Batch &out, int32_t count, const double *positions, const int32_t *units);

// The lines of a paragraph format onto out; its writers, when it has any,
// write between them.
static PrintResult format_lines(Batch &out, const OliParaFormat *format)
{
    const OliParaFormat &f = format ? *format : OLI_Default_Para_Format;
    FILE *stream = out.file();
    uint32_t flags = presence_flags(f);
    HostLine head;
    out.add(head.text("0x").hex(flags).text("\n"));
    if ((flags & (OLI_PF_WRITER1 | OLI_PF_WRITER2)) && !out.flush())
        return PRINT_FAILED;
    if ((flags & OLI_PF_WRITER1) && !f.writer1(stream, f.user))
        return PRINT_FAILED;
    if ((flags & OLI_PF_WRITER2) && !f.writer2(stream, f.user))
        return PRINT_FAILED;
    HostLine middle;
    middle.integer(f.style).text("\n");
    if (flags & OLI_PF_SPACE)
        length(middle, f.space_units, f.space_before).text("\n");
    if (flags & OLI_PF_INDENT)
        length(length(middle, f.indent_units, f.indent).text(" "), f.second_indent_units, f.second_indent)
            .text("\n");
    out.add(middle);
    if (flags & OLI_PF_TABS) {
        if (f.tab_writer == Write_OLI_Tab_Stops) { // the writer's own stops: gathered with the rest
            ensure_init();
            tab_lines(out, W.tab_count, W.tab_pos, W.tab_units);
        } else if (!out.flush() || !f.tab_writer(stream, f.user)) {
            return PRINT_FAILED;
        }
    }
    HostLine tail;
    if (flags & OLI_PF_FACTOR)
        tail.general(f.factor, 6).text("\n");
    if (flags & OLI_PF_SPACING2)
        length(tail, f.second_spacing_units, f.second_spacing).text("\n");
    if (flags & OLI_PF_EXTRA)
        tail.integer(f.extra1).text(" ").integer(f.extra2).text("\n");
    out.add(tail);
    return PRINT_OK;
}

PrintResult Write_OLI_Para_Format(FILE *stream, const OliParaFormat *format, int with_header)
{
    ensure_init();
    if (!stream)
        return PRINT_FAILED;
    Batch out(stream);
    if (with_header)
        out.add("\n#SHOWPARA\n");
    const PrintResult lines = format_lines(out, format);
    return Print_Ok_If(out.flush() && lines == PRINT_OK);
}

PrintResult Write_OLI_Para_Header(FILE *stream, const OliParaFormat *format)
{
    return Write_OLI_Para_Format(stream, format, 1);
}

// --- tab stops -----------------------------------------------------------

static void tab_lines(Batch &out, int32_t count, const double *positions, const int32_t *units)
{
    if (count == -1) {
        HostLine step;
        out.add(length(step.text("0x2\n"), units[0], positions[0]).text("\n"));
        return;
    }
    if (count < 0)
        count = 0;
    HostLine head;
    out.add(head.text("0x0 ").integer(count).text("\n"));
    for (int i = 0; i < count; ++i) {
        HostLine stop;
        out.add(length(stop, units[i], positions[i]).text("\n"));
    }
}

static WriteResult tab_lines(FILE *stream, int32_t count, const double *positions, const int32_t *units)
{
    if (!stream)
        return WRITE_FAILED;
    Batch out(stream);
    tab_lines(out, count, positions, units);
    return Write_Ok_If(out.flush());
}

WriteResult Write_OLI_Tab_Stops(FILE *stream, void *user)
{
    (void)user;
    ensure_init();
    return tab_lines(stream, W.tab_count, W.tab_pos, W.tab_units);
}

WriteResult Write_OLI_Tab_List(FILE *stream, int32_t unit_flags, const int32_t *stop_units, const double *positions,
                               int count)
{
    if (count > OLI_MAX_TAB_STOPS)
        count = OLI_MAX_TAB_STOPS;
    if (count < 0 || !positions)
        count = 0;
    int32_t units[OLI_MAX_TAB_STOPS];
    for (int i = 0; i < count; ++i)
        units[i] = stop_units ? stop_units[i] : unit_flags;
    return tab_lines(stream, count, positions, units);
}

WriteResult Write_OLI_Tab_Step(FILE *stream, int32_t unit_flags, double step)
{
    return tab_lines(stream, -1, &step, &unit_flags);
}

static void tabs_changed(void)
{
    W.version++;
    W.current.tab_writer = Write_OLI_Tab_Stops;
}

void Set_OLI_Tab_Stops(int32_t unit_flags, const int32_t *stop_units, const double *positions, int count)
{
    if (count <= 0 || !positions) {
        Clear_OLI_Tab_Stops();
        return;
    }
    if (count > OLI_MAX_TAB_STOPS)
        count = OLI_MAX_TAB_STOPS;
    for (int i = 0; i < count; ++i) {
        W.tab_pos[i] = positions[i];
        W.tab_units[i] = stop_units ? stop_units[i] : unit_flags;
    }
    W.tab_count = count;
    tabs_changed();
}

void Set_OLI_Tab_Step(int32_t unit_flags, double step)
{
    if (!(step > 0.0)) {
        Clear_OLI_Tab_Stops();
        return;
    }
    W.tab_count = -1;
    W.tab_pos[0] = step;
    W.tab_units[0] = unit_flags;
    tabs_changed();
}

void Clear_OLI_Tab_Stops(void)
{
    if (W.tab_count == 0)
        return;
    W.tab_count = 0;
    tabs_changed();
}

// --- setters -------------------------------------------------------------

// The format the next paragraph gets, the writer set up first.
static OliParaFormat &current_format(void)
{
    ensure_init();
    return W.current;
}

// The next paragraph gets the default format and no tab stops.
static void reset_current_format(void)
{
    W.current = OLI_Default_Para_Format;
    W.tab_count = 0;
    W.version++;
}

void Reset_OLI_Para_Format(void)
{
    ensure_init();
    reset_current_format();
}

void Set_OLI_Para_Style(int style)
{
    current_format().style = style;
}

int Get_OLI_Para_Style(void)
{
    return current_format().style;
}

void Add_OLI_Space_Before(double length)
{
    current_format().space_before += length;
}

void Set_OLI_Indent(double length)
{
    current_format().indent = length;
}

double Get_OLI_Indent(void)
{
    return current_format().indent;
}

void Set_OLI_Second_Indent(double length)
{
    current_format().second_indent = length;
}

double Get_OLI_Second_Indent(void)
{
    return current_format().second_indent;
}

void Set_OLI_Second_Spacing(double length)
{
    current_format().second_spacing = length;
}

double Get_OLI_Second_Spacing(void)
{
    return current_format().second_spacing;
}

void Set_OLI_Para_Factor(double value)
{
    current_format().factor = value;
}

double Get_OLI_Para_Factor(void)
{
    return current_format().factor;
}

void Set_OLI_Para_Flags(uint32_t bits)
{
    ensure_init();
    W.current.flags = (W.current.flags & ~(uint32_t)OLI_PF_USER_BITS) | (bits & OLI_PF_USER_BITS);
}

void Force_OLI_New_Para(void)
{
    ensure_init();
    W.written.flags |= OLI_PF_FORCED;
}

// --- end records ---------------------------------------------------------

// The lines of an end record onto line: its flags, then the space after it
// when there is one.
static HostLine &end_record_lines(HostLine &line, uint32_t flags, double space, int unit_code)
{
    if (space != 0.0)
        flags |= OLI_END_SPACE;
    else
        flags &= ~(uint32_t)OLI_END_SPACE;
    line.text("0x").hex(flags).text("\n");
    if (space != 0.0)
        line.integer(unit_code).text(" ").general(space, 6).text("\n");
    return line;
}

// The flags of the writer's own end records.
static uint32_t writer_end_flags(bool format_follows)
{
    uint32_t flags = format_follows ? OLI_END_FORMAT_FOLLOWS : 0;
    if ((W.current.flags & OLI_PF_USER_80) && (W.written.flags & OLI_PF_USER_80))
        flags |= OLI_END_USER_80_BOTH;
    if (W.written.flags & OLI_PF_FORCED)
        flags |= OLI_END_FORCED;
    return flags;
}

// The end of the text of the writer's own paragraph and its end record
// onto line.
static HostLine &writer_end_lines(HostLine &line, bool format_follows, double space)
{
    return end_record_lines(line.text("#END_OF_TEXT\n"), writer_end_flags(format_follows), space, 2);
}

PrintResult Write_OLI_Para_Break(FILE *stream, const OliParaBreak *brk, const OliParaFormat *format)
{
    ensure_init();
    if (!stream)
        return PRINT_FAILED;
    uint32_t flags = (brk ? brk->flags : 0u) | OLI_END_FORMAT_FOLLOWS;
    double space = brk ? brk->space : 0.0;
    int unit = brk ? Get_OLI_Unit_Code(brk->space_units) : 2;
    Batch out(stream);
    HostLine end;
    out.add(end_record_lines(end, flags, space, unit));
    const PrintResult lines = format_lines(out, format);
    return Print_Ok_If(out.flush() && lines == PRINT_OK);
}

PrintResult Write_OLI_Para_End(FILE *stream, const OliParaBreak *brk)
{
    ensure_init();
    if (!stream)
        return PRINT_FAILED;
    uint32_t flags = brk ? brk->flags & ~(uint32_t)OLI_END_FORMAT_FOLLOWS : 0;
    double space = brk ? brk->space : 0.0;
    int unit = brk ? Get_OLI_Unit_Code(brk->space_units) : 2;
    HostLine end;
    return Print_Ok_If(write_line(stream, end_record_lines(end, flags, space, unit).text("-1\n")));
}

PrintResult Write_OLI_Terminator(FILE *stream)
{
    ensure_init();
    if (!stream)
        return PRINT_FAILED;
    return Print_Ok_If(write_bytes(stream, "-1\n", 3));
}

PrintResult Write_OLI_End_Of_Text(FILE *stream)
{
    ensure_init();
    if (!stream)
        return PRINT_FAILED;
    return Print_Ok_If(write_bytes(stream, "#END_OF_TEXT\n", 13));
}

// --- texts ---------------------------------------------------------------

// Opens a block or a new paragraph as the state and the format demand: its
// lines onto out (written by the caller with the text that follows).
static PrintResult open_paragraph(Batch &out)
{
    if (W.state == 1) {
        out.add("\n#SHOWPARA\n", 11);
        if (format_lines(out, &W.current) != PRINT_OK)
            return PRINT_FAILED;
        out.add("-1\n", 3);
        W.current.space_before = 0.0;
        W.state = 2;
        W.version = 0;
        W.written_version = 0;
        W.written = W.current;
        return PRINT_OK;
    }
    if (W.state != 2 && W.state != 3)
        return PRINT_FAILED;
    if (same_format(W.current, W.written) && W.version == W.written_version)
        return PRINT_OK;
    if (W.state == 3) {
        out.add("\n", 1);
        W.state = 2;
    }
    double space = W.current.space_before;
    W.current.space_before = 0.0;
    HostLine end;
    out.add(writer_end_lines(end, true, space));
    if (format_lines(out, &W.current) != PRINT_OK)
        return PRINT_FAILED;
    out.add("-1\n", 3);
    W.written = W.current;
    W.written_version = W.version;
    return PRINT_OK;
}

// The lines of a text of n bytes (less than OLI_MAX_TEXT) onto out: a blank
// before a line's first piece, the line ends as they stand.
static void text_lines(Batch &out, const char *text, size_t n)
{
    char lines[2 * OLI_MAX_TEXT + 2]; // every character a line end: a blank before each
    size_t used = 0;
    const char *p = text, *const end = text + n;
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', (size_t)(end - p)));
        const size_t len = (size_t)((lf ? lf : end) - p);
        if (W.state != 3) {
            lines[used++] = ' ';
            W.state = 3;
        }
        std::memcpy(lines + used, p, len);
        used += len;
        if (!lf)
            break;
        lines[used++] = '\n';
        W.state = 2;
        p = lf + 1;
    }
    out.add(lines, used);
}

// A number that prints as zero reads without its sign: "-0.0" (a tiny
// negative value, or -0.0 itself, through "%.1lf") becomes "0.0". Only a
// number that stands alone counts: the minus at the start, after a blank, a
// tab, "=", "(", "[", ",", ";", ":" or a mark-up byte pair, its zeros
// followed by neither another digit nor a point.
// Returns the text's new length.
static size_t drop_negative_zeros(char *text, size_t n)
{
    for (size_t i = 0; i + 1 < n; ++i) {
        // the next minus before the last byte
        const void *minus = std::memchr(text + i, '-', n - 1 - i);
        if (!minus)
            break;
        i = (size_t)(static_cast<const char *>(minus) - text);
        if (text[i + 1] != '0')
            continue;
        const char before = i > 0 ? text[i - 1] : ' ';
        const bool markup = i > 1 && (unsigned char)text[i - 2] == 0xCE;
        if (!markup && !std::strchr(" \t=([,;:", before))
            continue;
        size_t j = i + 2;
        if (j < n && text[j] == '.') {
            ++j;
            while (j < n && text[j] == '0')
                ++j;
            if (j == i + 3) // "-0." without a zero after the point
                continue;
        }
        if (j < n && (std::isdigit((unsigned char)text[j]) || text[j] == '.'))
            continue;
        std::memmove(text + i, text + i + 1, n - i - 1);
        text[--n] = '\0';
    }
    return n;
}

// What opening a paragraph changes of the writer's state.
struct OpenState {
    int state, version, written_version;
    double space_before;
    OliParaFormat written;
};

PrintResult Print_OLI_Text(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return PRINT_FAILED;
    char text[OLI_MAX_TEXT];
    va_list ap;
    va_start(ap, format);
    int n = Host_Vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || n >= OLI_MAX_TEXT)
        return PRINT_FAILED;
    // up to a null character that %c made
    const size_t length = drop_negative_zeros(text, strnlen(text, (size_t)n));
    ensure_init();
    // The paragraph's opening lines and the text written at once; when the
    // write fails, the paragraph counts as not opened.
    const OpenState before = {W.state, W.version, W.written_version, W.current.space_before, W.written};
    Batch out(stream);
    if (open_paragraph(out) != PRINT_OK)
        return PRINT_FAILED;
    text_lines(out, text, length);
    if (out.flush())
        return PRINT_OK;
    W.state = before.state;
    W.version = before.version;
    W.written_version = before.written_version;
    W.current.space_before = before.space_before;
    W.written = before.written;
    return PRINT_FAILED;
}

PrintResult End_OLI_Para(FILE *stream)
{
    PrintResult result = PRINT_OK;
    if (W.state == 0) {
        init_writer();
        result = PRINT_FAILED;
    } else if (W.state == 1) {
        result = PRINT_FAILED;
    } else if (!stream) {
        result = PRINT_FAILED;
    } else {
        // The open line's end, the end of the text, its end record and the
        // terminator: written at once.
        HostLine line;
        if (W.state == 3)
            line.text("\n");
        writer_end_lines(line, false, W.current.space_before).text("-1\n");
        if (!write_line(stream, line))
            result = PRINT_FAILED;
    }
    reset_current_format();
    W.state = 1;
    return result;
}
