// Imported-section list.
#include "kvixextr/qimport/qimport.h"

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "kvixextr/dwqb/dwqb.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>

// Keeps the imported sections in one list and parses the exchange text each record owns. Records
// enter at the tail and leave through the unlinking in Free_Qimport_Section, so a section's
// position changes when an earlier one goes. Block reading runs through one shared cursor:
// Find_Qimport_Keyword sets it behind the keyword line and the Next functions move it on, so a
// block has to be read to its end before another keyword is searched. Get_Qimport_Value and
// Rename_Qimport_Section scan the text themselves and leave the cursor where it is.
static QimportSection *list_head = nullptr;
static QimportSection *list_tail = nullptr;
static int extensions_on = 0;
static int orvanel_known = -1; // -1 not asked yet
static const char *line_cursor = nullptr;
// Kept beside the cursor so that freeing a section can tell whether the cursor points into its
// text.
static const char *cursor_text = nullptr; // the text the cursor points into

// Compared as unsigned char: where plain char is signed, a byte of 174 reads as a negative number
// and would not equal this constant.
static const unsigned char QUOTE_OPEN = 174;  // «
static const unsigned char QUOTE_CLOSE = 175; // »

static void append(QimportSection *s)
{
    s->previous = list_tail;
    s->next = nullptr;
    if (list_tail)
        list_tail->next = s;
    else
        list_head = s;
    list_tail = s;
}

static void unlink(QimportSection *s)
{
    // A record without neighbours that is not the head either is in no list; the tests on
    // list_head and list_tail keep such a call from emptying the list.
    if (s->previous)
        s->previous->next = s->next;
    else if (list_head == s)
        list_head = s->next;
    if (s->next)
        s->next->previous = s->previous;
    else if (list_tail == s)
        list_tail = s->previous;
    s->previous = s->next = nullptr;
}

// The record starts with 0 references, so Free_Unused_Qimport_Sections would remove it until a
// user is added.
QimportSection *New_Qimport_Section(void)
{
    auto *s = static_cast<QimportSection *>(
        Alloc_Zeroed_Block(__FILE__, __LINE__, "QimportSection", 1, sizeof(QimportSection)));
    if (s)
        append(s);
    return s;
}

void Free_Qimport_Section(QimportSection *section)
{
    if (!section)
        return;
    unlink(section);
    // Without this, Next_Qimport_Line would go on reading in freed memory.
    if (cursor_text && cursor_text == section->text)
        line_cursor = cursor_text = nullptr;
    Free_Block(__FILE__, __LINE__, "QimportSection text", section->text);
    Free_Block(__FILE__, __LINE__, "QimportSection", section);
}

QimportSection *Copy_Qimport_Section(const QimportSection *section)
{
    if (!section)
        return nullptr;
    // The text is allocated before the record, so a failure here leaves no half-filled section in
    // the list.
    char *text = nullptr;
    if (section->text && section->size > 0) {
        text = static_cast<char *>(Alloc_Block(__FILE__, __LINE__, "QimportSection text", (size_t)section->size));
        if (!text)
            return nullptr;
        std::memcpy(text, section->text, (size_t)section->size);
        // The size counts the NUL, so the last byte is the terminator whatever the source held
        // there.
        text[section->size - 1] = '\0';
    }
    QimportSection *copy = New_Qimport_Section();
    if (!copy) {
        Free_Block(__FILE__, __LINE__, "QimportSection text", text);
        return nullptr;
    }
    copy->kind = section->kind;
    // The size follows the text actually copied, so a record without text has size 0.
    copy->size = text ? section->size : 0;
    std::memcpy(copy->name, section->name, sizeof copy->name);
    copy->name[sizeof copy->name - 1] = '\0';
    copy->text = text;
    return copy;
}

// The count is not held at 0 and reaching 0 frees nothing; that waits for
// Free_Unused_Qimport_Sections.
QimportSection *Add_Qimport_Section_Ref(QimportSection *section, int n)
{
    if (section)
        section->references += n;
    return section;
}

void Free_Unused_Qimport_Sections(void)
{
    QimportSection *s = list_head;
    while (s) {
        // Fetched first, because freeing s destroys its links.
        QimportSection *next = s->next;
        if (s->references <= 0)
            Free_Qimport_Section(s);
        s = next;
    }
}

// References and marks take no part. Two null sections are equal, one null differs from any
// record, and the cheap fields are tested before the texts.
int Compare_Qimport_Sections(const QimportSection *a, const QimportSection *b)
{
    if (!a || !b)
        return a == b ? 0 : 1;
    if (a->kind != b->kind || a->size != b->size || std::strcmp(a->name, b->name) != 0)
        return 1;
    if (a->size <= 0)
        return 0;
    if (!a->text || !b->text)
        return a->text == b->text ? 0 : 1;
    return std::memcmp(a->text, b->text, (size_t)a->size) != 0 ? 1 : 0;
}

// The caller must go on with the returned pointer, as the given one may be freed. The search
// starts at the head, so the survivor can stand before or after the given section.
QimportSection *Merge_Qimport_Section_Duplicate(QimportSection *section)
{
    if (!section)
        return nullptr;
    for (QimportSection *s = list_head; s; s = s->next) {
        if (s != section && Compare_Qimport_Sections(s, section) == 0) {
            s->references += section->references;
            Free_Qimport_Section(section);
            return s;
        }
    }
    return section;
}

int Get_Qimport_Section_Kind(const QimportSection *section)
{
    return section ? section->kind : 0;
}

const char *Get_Qimport_Section_Name(const QimportSection *section)
{
    return section ? section->name : nullptr;
}

int Get_Qimport_Section_Index(const QimportSection *section)
{
    int position = 1;
    for (const QimportSection *s = list_head; s; s = s->next, ++position)
        if (s == section)
            return position;
    return 0;
}

// The walk stops when the list runs out, which makes a position beyond the end come back as null.
QimportSection *Get_Qimport_Section_By_Index(int position)
{
    if (position < 1)
        return nullptr;
    QimportSection *s = list_head;
    for (int i = 1; s && i < position; ++i)
        s = s->next;
    return s;
}

int Count_Qimport_Sections(void)
{
    int n = 0;
    for (const QimportSection *s = list_head; s; s = s->next)
        ++n;
    return n;
}

// The start of the line that follows the line at p, or the text's end.
static const char *next_line_start(const char *p)
{
    // A last line without a line break yields the terminating NUL, which the callers take as the
    // end of the text.
    const char *e = std::strchr(p, '\n');
    return e ? e + 1 : p + std::strlen(p);
}

// The first line after a line break that begins with the keyword; none.
static const char *find_line(const char *text, const char *keyword)
{
    const size_t n = std::strlen(keyword);
    // The search begins at the first line break, so the text's very first line is not tested;
    // callers that accept it there compare it themselves. Matching is anchored at the line start:
    // "LINES" passes over a line "NEWLINES" but would accept "LINES2".
    for (const char *p = std::strchr(text, '\n'); p; p = std::strchr(p + 1, '\n'))
        if (std::strncmp(p + 1, keyword, n) == 0)
            return p + 1;
    return nullptr;
}

// The rest of the line at p (without its end) into buf.
static void copy_line(const char *p, char *buf, int size)
{
    // Stopping at a carriage return as well handles both kinds of line end. The size must be at
    // least 1; with size 4, "ABCDEF" becomes "ABC".
    size_t n = std::strcspn(p, "\r\n");
    if (n > (size_t)size - 1)
        n = (size_t)size - 1;
    std::memcpy(buf, p, n);
    buf[n] = '\0';
}

int Find_Qimport_Keyword(const QimportSection *section, const char *keyword, int *value)
{
    // Cleared before any test, so after a failed search the Next functions give nothing instead of
    // rows of an earlier block.
    line_cursor = cursor_text = nullptr;
    if (!section || !section->text || !keyword || !*keyword)
        return 0;
    const char *line = find_line(section->text, keyword);
    if (!line)
        return 0;
    if (value) {
        // The number is read from a copy of this line's rest because sscanf skips line breaks as
        // blanks and would otherwise take the first number of the next row.
        char rest[64];
        copy_line(line + std::strlen(keyword), rest, (int)sizeof rest);
        int v;
        // Without a number the caller's value stays as it was while the function still returns 1;
        // callers preset -1 to notice this.
        if (std::sscanf(rest, "%d", &v) == 1)
            *value = v;
    }
    const char *next = next_line_start(line);
    if (*next) {
        line_cursor = next;
        cursor_text = section->text;
    }
    return 1;
}

const char *Next_Qimport_Line(void)
{
    if (!line_cursor || !*line_cursor)
        return nullptr;
    const char *line = line_cursor;
    line_cursor = next_line_start(line);
    return line;
}

// A line too long for buf is cut, but the cursor still passes the whole line, so the next call
// starts at a true line start.
int Next_Qimport_Line_Copy(char *buf, int size)
{
    if (!buf || size < 1)
        return 0;
    buf[0] = '\0';
    const char *line = Next_Qimport_Line();
    if (!line)
        return 0;
    copy_line(line, buf, size);
    return 1;
}

int Get_Qimport_Value(const QimportSection *section, const char *key, double *value)
{
    // Keys shorter than four characters are refused because exactly four are compared and skipped.
    if (!section || !section->text || !key || std::strlen(key) < 4 || !value)
        return 0;
    const char *p = section->text;
    if (std::strncmp(p, "VALUES", 6) != 0) {
        p = find_line(p, "VALUES");
        if (!p)
            return 0;
    }
    // The scan runs to the end of the text and does not stop at a following block. The first line
    // with the key decides: if its number is unreadable, no later line is tried.
    for (p = next_line_start(p); *p; p = next_line_start(p)) {
        if (std::strncmp(p, key, 4) != 0)
            continue;
        char rest[128];
        copy_line(p + std::min<size_t>(4, std::strcspn(p, "\n")), rest, (int)sizeof rest);
        double v;
        // sscanf accepts words such as "nan" and "inf", hence the test for a finite value.
        if (std::sscanf(rest, "%lf", &v) != 1 || !std::isfinite(v))
            return 0;
        *value = v;
        return 1;
    }
    return 0;
}

void Clear_Qimport_Marks(void)
{
    for (QimportSection *s = list_head; s; s = s->next)
        s->mark = 0;
}

void Mark_Qimport_Section(QimportSection *section)
{
    if (section)
        section->mark = 1;
}

int Check_Qimport_Name_Bytes(const char *name, int n)
{
    if (!name || n < 0)
        return 0;
    // Bytes above 0x7F pass, except the closing quote, so accented letters are allowed. An empty
    // name passes too.
    for (int i = 0; i < n; ++i) {
        const unsigned char c = (unsigned char)name[i];
        if (c < 0x20 || c == 0x7F || c == QUOTE_CLOSE)
            return 0;
    }
    return 1;
}

int Rename_Qimport_Section(QimportSection *section, const char *name)
{
    if (!section || !name || !Check_Qimport_Name_Bytes(name, (int)std::strlen(name)))
        return 0;
    // "BEAM" becomes "BEAM" and 20 blanks; 24 characters and the NUL fit the 28-byte field.
    std::snprintf(section->name, sizeof section->name, "%-24.24s", name);
    if (!section->text)
        return 0;
    char *line = section->text;
    if (std::strncmp(line, "OBJECT", 6) != 0) {
        line = const_cast<char *>(find_line(section->text, "OBJECT"));
        if (!line)
            return 0;
    }
    // The opening quote may stand on a later line than OBJECT, but the closing one must be on the
    // same line as the opening one.
    char *open = std::strchr(line, (char)QUOTE_OPEN);
    if (!open)
        return 0;
    ++open;
    char *close = open;
    while (*close && *close != '\n' && (unsigned char)*close != QUOTE_CLOSE)
        ++close;
    if ((unsigned char)*close != QUOTE_CLOSE || close == open)
        return 0;
    // Only the bytes between the quotes change, so the text's size and a cursor into it stay
    // valid. With room for 6, "AB" is followed by four blanks and "ABCDEFGH" is cut to "ABCDEF".
    const size_t room = (size_t)(close - open), n = std::strlen(name);
    for (size_t i = 0; i < room; ++i)
        open[i] = i < n ? name[i] : ' ';
    return 1;
}

int Get_Qimport_Block_Count(const QimportSection *s, const char *keyword)
{
    int n = -1;
    // A row takes at least one byte, so a count above the text size cannot be true. The search
    // comes first because it also rejects a null section before s->size is read.
    if (!Find_Qimport_Keyword(s, keyword, &n) || n < 0 || n > s->size)
        return -1;
    return n;
}

static int read_thin(const QimportSection *s, std::vector<QimportThinNode> *nodes,
                     std::vector<QimportThinLine> *lines)
{
    const int n = Get_Qimport_Block_Count(s, "NODES");
    if (n < 0)
        return 0;
    char line[256];
    for (int i = 0; i < n; ++i) {
        QimportThinNode nd{};
        if (!Next_Qimport_Line_Copy(line, sizeof line) || std::sscanf(line, "%d%lf%lf", &nd.number, &nd.y, &nd.z) != 3 ||
            !std::isfinite(nd.y) || !std::isfinite(nd.z))
            return 0;
        nodes->push_back(nd);
    }
    // The nodes have to be complete before the lines are resolved. This search starts again at the
    // top of the text, so the two blocks may stand in either order.
    const int m = Get_Qimport_Block_Count(s, "LINES");
    if (m < 0)
        return 0;
    for (int i = 0; i < m; ++i) {
        QimportThinLine l{};
        if (!Next_Qimport_Line_Copy(line, sizeof line) ||
            std::sscanf(line, "%d%d%d%lf", &l.number, &l.node_a, &l.node_b, &l.t) != 4 || !std::isfinite(l.t))
            return 0;
        // -1 means not found yet, which also makes the first of several nodes with one number win.
        // With nodes numbered 10, 20, 30, a line from 30 to 10 gets a = 2 and b = 0.
        l.a = l.b = -1;
        for (int k = 0; k < n; ++k) {
            if (l.a < 0 && (*nodes)[(size_t)k].number == l.node_a)
                l.a = k;
            if (l.b < 0 && (*nodes)[(size_t)k].number == l.node_b)
                l.b = k;
        }
        if (l.a < 0 || l.b < 0)
            return 0;
        lines->push_back(l);
    }
    return 1;
}

int Read_Qimport_Thin_Model(const QimportSection *section, std::vector<QimportThinNode> *nodes,
                            std::vector<QimportThinLine> *lines)
{
    nodes->clear();
    lines->clear();
    // read_thin may fail after storing some rows, so both lists are emptied again.
    if (!section || !section->text || !read_thin(section, nodes, lines)) {
        nodes->clear();
        lines->clear();
        return 0;
    }
    return 1;
}

int Compose_Qimport_File_Name(const char *tail, char *buf, int size)
{
    if (!buf || size < 1)
        return 0;
    const char *prefix = Get_File_Prefix();
    const char *base = prefix;
    for (const char *p = prefix; *p; ++p)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    // With the prefix "C:\data\project1" and the tail ".X" this gives "C:\data\proj.X". A result
    // that does not fit is emptied rather than left cut, since a cut name could be another file's.
    const int n = std::snprintf(buf, (size_t)size, "%.*s%.4s%s", (int)(base - prefix), prefix, base, tail ? tail : "");
    if (n < 0 || n >= size) {
        buf[0] = '\0';
        return 0;
    }
    return 1;
}

void Reset_Qimport_State(void)
{
    // Each call unlinks the head, so the loop moves on by itself.
    while (list_head)
        Free_Qimport_Section(list_head);
    list_tail = nullptr;
    line_cursor = cursor_text = nullptr;
    extensions_on = 0;
    orvanel_known = -1;
}

void Enable_Qimport_Extensions(void)
{
    extensions_on = 1;
    DWQB_Force_Outline = 1;
}

int Get_Qimport_Extensions(void)
{
    return extensions_on;
}

// 1 when EXEC + tail passes the access test with mode 1.
static int program_present(const char *exec, const char *tail)
{
    char path[1024];
    const int n = std::snprintf(path, sizeof path, "%s%s", exec, tail);
    // A path cut by the buffer counts as not present.
    return n > 0 && (size_t)n < sizeof path && _access(path, 1) == 0;
}

int Check_VANO_Orvanel_Installed(void)
{
    const char *exec = VYRGetEnv("EXEC");
    return exec && program_present(exec, "\\7K-VANO\\V.EXE") && program_present(exec, "\\7K-VANO\\Orvanel.exe")
               ? 1
               : 0;
}

int Get_Orvanel_Available(void)
{
    if (!extensions_on)
        return 0;
    // The answer is kept from the first call made with extensions on; Reset_Qimport_State makes it
    // be asked again.
    if (orvanel_known < 0)
        orvanel_known = Check_VANO_Orvanel_Installed();
    return orvanel_known;
}

// The caller supplies m and room for that many rows; a count in the text is not looked at. When a
// row fails, rows[k] may be partly filled, so just the first k rows returned are valid.
int Read_Qimport_New_Lines(const QimportSection *s, int m, QimportNewLine *rows)
{
    if (!rows || !Find_Qimport_Keyword(s, "NEWLINES", nullptr))
        return -1;
    int k = 0;
    for (; k < m; ++k) {
        char line[512];
        QimportNewLine &r = rows[k];
        // Columns 4, 5 and 14 are read to keep the others in step and then dropped.
        int z1, z2, one;
        if (!Next_Qimport_Line_Copy(line, sizeof line) ||
            std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf", &r.number, &r.a, &r.b, &z1, &z2, &r.d[0],
                        &r.d[1], &r.d[2], &r.type, &r.d[3], &r.d[4], &r.d[5], &r.d[6], &one, &r.d[7], &r.d[8]) != 16 ||
            r.number < 0 || !std::all_of(r.d, r.d + 9, [](double v) { return std::isfinite(v); }))
            break;
    }
    return k;
}
