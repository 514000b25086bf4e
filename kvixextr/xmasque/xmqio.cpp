// General cross-section: text records and dump.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/xmasque/xmqio.h"

#include "host/hostnum.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The quotes are unsigned char so that they compare equal to what getc returns, which is 0 to 255.
// As plain char on a platform with signed char, 174 would become -82 and never match a byte from
// the stream.
const unsigned char QUOTE_OPEN = 174;  // «
const unsigned char QUOTE_CLOSE = 175; // »
const int MAX_CODE = 20;
const int MAX_NAME = 111;
const int MAX_NUMBER_TEXT = 400; // a double written with six decimals fits

// ---------------------------------------------------------------- numbers as text

// "%.6g" in the C locale; false for a value that is not finite.
bool format_g6(double v, std::string &out)
{
    // Refusing NaN and infinity here is what makes the writers fail on such a value, since the
    // reading side accepts finite doubles only.
    if (!std::isfinite(v))
        return false;
    char buf[64];
    // Six significant digits survive, not six decimals: 12.3456789 becomes 12.3457 and 1234567
    // becomes 1.23457e+06. A value that passes through the record can therefore come back rounded.
    // to_chars ignores the locale, so the decimal sign stays a point.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    if (r.ec != std::errc())
        return false;
    out.append(buf, r.ptr);
    return true;
}

// "%lf" (six decimals) in the C locale.
bool format_f6(double v, std::string &out)
{
    if (!std::isfinite(v))
        return false;
    // The longest fixed text is that of the largest double: 309 digits before the point, a sign,
    // the point and six decimals, 317 characters in all.
    char buf[MAX_NUMBER_TEXT];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec != std::errc())
        return false;
    out.append(buf, r.ptr);
    return true;
}

// A 64-bit integer needs at most 20 characters with its sign, so the buffer of 24 always suffices
// and the result needs no error check.
void append_int(std::string &out, long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The dump shows non-finite values as they are.
std::string g6(double v)
{
    std::string s;
    if (!format_g6(v, s))
        s = std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    return s;
}

// Answers whether the stream took the whole text; an empty text counts as success. With a buffered
// stream a full disk may show up only at a later flush or close, which the caller has to check.
bool put(FILE *stream, const std::string &text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

// ---------------------------------------------------------------- reading

bool is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Answers the first character that is not blank and leaves it in the stream, or EOF. Callers use
// the answer only to detect the end and then read the character again themselves.
int skip_space(FILE *f)
{
    int c;
    while ((c = std::getc(f)) != EOF && is_space(c)) {
    }
    if (c != EOF)
        std::ungetc(c, f);
    return c;
}

// The next blank-separated word; false at the end or when it is longer than size - 1.
bool read_word(FILE *f, char *buf, size_t size)
{
    if (skip_space(f) == EOF)
        return false;
    size_t n = 0;
    int c;
    while ((c = std::getc(f)) != EOF && !is_space(c)) {
        // One place is kept for the closing 0. An overlong word fails in the middle: the
        // characters taken so far are gone from the stream, so the caller cannot try the same word
        // again.
        if (n + 1 >= size)
            return false;
        buf[n++] = (char)c;
    }
    // The blank that ended the word goes back, so the next reader starts right behind the word.
    // This is one character of pushback, the amount the C library guarantees.
    if (c != EOF)
        std::ungetc(c, f);
    buf[n] = '\0';
    return n > 0;
}

// "%d": a decimal int.
bool read_int(FILE *f, int *value)
{
    char buf[32];
    if (!read_word(f, buf, sizeof buf))
        return false;
    // from_chars does not accept a leading plus, which "%d" does, so the plus is stepped over by
    // hand.
    const char *p = buf[0] == '+' ? buf + 1 : buf;
    const char *end = buf + std::strlen(buf);
    int v = 0;
    auto r = std::from_chars(p, end, v, 10);
    // The word must be used up completely: "12abc" and "3.5" fail instead of giving 12 and 3, and
    // a number beyond the int range fails through the error code. The output is set only on
    // success.
    if (r.ec != std::errc() || r.ptr != end || p == end)
        return false;
    *value = v;
    return true;
}

// "%i": decimal, or octal with a leading 0, or hexadecimal with 0x; any value
// of 32 bits (a flag word written as a negative int comes back the same).
bool read_flag_word(FILE *f, unsigned *value)
{
    char buf[40];
    if (!read_word(f, buf, sizeof buf))
        return false;
    const char *p = buf;
    bool negative = false;
    // The sign is taken off first because the magnitude is parsed as an unsigned number, for which
    // from_chars accepts no minus; this also lets a sign stand before the 0x or the octal 0.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    int base = 10;
    // A lone "0" stays decimal, since the octal case asks for a further character. "0x1F" gives
    // 31, "017" gives 15, and "08" fails because 8 is no octal digit. A bare "0x" is refused below
    // as empty.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p[0] == '0' && p[1] != '\0') {
        base = 8;
        p += 1;
    }
    const char *end = buf + std::strlen(buf);
    if (p == end)
        return false;
    unsigned long long m = 0;
    auto r = std::from_chars(p, end, m, base);
    if (r.ec != std::errc() || r.ptr != end)
        return false;
    // Negative words go down to -2147483648 and wrap to the same 32 bits: -2130706432 comes back
    // as 0x81000000. Negating in long long avoids the overflow that an int would have at the lower
    // limit.
    if (negative) {
        if (m > (unsigned long long)INT_MAX + 1)
            return false;
        *value = (unsigned)(-(long long)m);
    } else {
        if (m > UINT32_MAX)
            return false;
        *value = (unsigned)m;
    }
    return true;
}

// "%lf": a finite double.
bool read_double(FILE *f, double *value)
{
    char buf[MAX_NUMBER_TEXT];
    if (!read_word(f, buf, sizeof buf))
        return false;
    // The buffer holds words of up to 399 characters, which covers the longest text format_f6 can
    // produce.
    return Parse_Finite_Double(buf, value);
}

// Reads the line count that precedes a list of records. The upper limit keeps a damaged count from
// driving the read loops, and a negative one is refused rather than taken as an empty list.
bool read_count(FILE *f, int *count)
{
    return read_int(f, count) && *count >= 0 && *count <= XMASQUE_MAX_RECORD_COUNT;
}

// « name »: at most MAX_NAME bytes, no 0 byte.
bool read_name(FILE *f, char *name)
{
    // Blanks before the opening quote are skipped, but from there on every byte belongs to the
    // name, including blanks and line breaks, until the closing quote.
    if (skip_space(f) == EOF || std::getc(f) != QUOTE_OPEN)
        return false;
    int n = 0, c;
    while ((c = std::getc(f)) != EOF && c != QUOTE_CLOSE) {
        // The check comes before the store, so at most 111 bytes go in and the closing 0 still
        // fits in the caller's buffer of MAX_NAME + 1. An empty name is accepted.
        if (c == 0 || n >= MAX_NAME)
            return false;
        name[n++] = (char)c;
    }
    name[n] = '\0';
    // The loop also ends at the end of the stream; only a closing quote makes the name valid.
    return c == QUOTE_CLOSE;
}

// ---------------------------------------------------------------- adding read elements

// The header's numbers on the element; into the list unless it holds the
// internal number already. Frees nothing.
template <typename T>
bool take_header(T *element, const XmasqueElement &header)
{
    // Only the header is handed over here. Checking the number for duplicates and adding the
    // element to the section are separate steps of the readers.
    return Set_Xmasque_Element_Header(&element->header, &header) != 0;
}

// The readers call this before they create an element, so a repeated internal number is refused
// while there is nothing to free. Numbers are looked up per kind of element: a node 5 and an edge
// 5 can stand side by side. Zero and negative numbers never count as taken.
bool number_taken(const XmasqueSection *section, const XmasqueElementType *type, int n)
{
    if (n <= 0)
        return false;
    if (type == &Xmasque_Node_Type)
        return Find_Xmasque_Node_By_Internal_Number(section, n) != nullptr;
    if (type == &Xmasque_Edge_Type)
        return Find_Xmasque_Edge_By_Internal_Number(section, n) != nullptr;
    if (type == &Xmasque_Law_Type)
        return Find_Xmasque_Law_By_Internal_Number(section, n) != nullptr;
    // Every type not named above is looked up among the groups, so a new element type needs its
    // own branch before this line.
    return Find_Xmasque_Group_By_Internal_Number(section, n) != nullptr;
}

// Turns an internal number from the record into the node already read into the section. A number
// of 0 or less, or one that is not found, gives null, which the callers treat as a broken record.
XmasqueNode *node_ref(const XmasqueSection *section, int n)
{
    return n > 0 ? Find_Xmasque_Node_By_Internal_Number(section, n) : nullptr;
}

// The same lookup as node_ref, for the edges that polygon and line groups refer to.
XmasqueEdge *edge_ref(const XmasqueSection *section, int n)
{
    return n > 0 ? Find_Xmasque_Edge_By_Internal_Number(section, n) : nullptr;
}

// ---------------------------------------------------------------- group members

bool read_group_members(FILE *f, const XmasqueSection *section, XmasqueGroup *g)
{
    int count = 0;
    if (!read_count(f, &count))
        return false;
    // On failure the group is left with the members added so far; Read_Xmasque_Group then frees it
    // as a whole.
    for (int i = 0; i < count; i++) {
        int ref = 0;
        double value = 0.0;
        if (!read_int(f, &ref))
            return false;
        // A polygon member is the edge number alone, while point and line members carry a second
        // value, the area or the thickness. Reading a value here would swallow the next member's
        // number.
        if (g->kind == XMASQUE_GROUP_POLYGON) {
            XmasqueEdge *e = edge_ref(section, ref);
            if (!e || !Add_Xmasque_Polygon_Edge(g, e))
                return false;
            continue;
        }
        if (!read_double(f, &value))
            return false;
        if (g->kind == XMASQUE_GROUP_POINTS) {
            XmasqueNode *n = node_ref(section, ref);
            if (!n || !Add_Xmasque_Group_Point(g, n, value))
                return false;
        } else {
            XmasqueEdge *e = edge_ref(section, ref);
            if (!e || !Add_Xmasque_Group_Line(g, e, value))
                return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- checks before writing

// Elements of one list by internal number, for the checks of the references.
struct ListIndex {
    // The position in the list is kept beside the number because sorting loses it, and
    // section_writable needs it to compare the order of the laws.
    struct Entry {
        int internal;
        int index;
        const void *element;
    };
    std::vector<Entry> entries;

    // False when an element is missing or an internal number is <= 0 or repeated.
    bool build(const PtrArr *list)
    {
        const int n = Get_PtrArr_Count(list);
        entries.clear();
        entries.reserve((size_t)n);
        for (int i = 0; i < n; i++) {
            const XmasqueElement *e = static_cast<const XmasqueElement *>(Get_PtrArr_Item(list, i));
            // Each list item is read as an XmasqueElement, so this works only for element structs
            // that begin with their header.
            if (!e || e->internal_number <= 0)
                return false;
            entries.push_back(Entry{e->internal_number, i, e});
        }
        // Sorting brings equal numbers next to each other for the check below and allows the
        // binary search in find. Internal numbers 7, 3, 5 at positions 0, 1, 2 become 3, 5, 7 with
        // positions 1, 2, 0, so find answers 0 for the element numbered 7.
        std::sort(entries.begin(), entries.end(),
                  [](const Entry &a, const Entry &b) { return a.internal < b.internal; });
        for (size_t i = 1; i < entries.size(); i++)
            if (entries[i].internal == entries[i - 1].internal)
                return false;
        return true;
    }
    // The list index of the element, -1 when it is not in the list.
    int find(const void *element) const
    {
        if (!element)
            return -1;
        const int n = static_cast<const XmasqueElement *>(element)->internal_number;
        auto it = std::lower_bound(entries.begin(), entries.end(), n,
                                   [](const Entry &e, int key) { return e.internal < key; });
        // The number alone is not enough: the pointer must match too. An element of another
        // section that happens to carry the same number is thereby refused, where writing its
        // number would silently refer to a different element on reading.
        if (it == entries.end() || it->internal != n || it->element != element)
            return -1;
        return it->index;
    }
};

// Checks that whatever the group points to lies in the lists that are written with it. A group
// without members passes; a group without a law, or of an unknown kind, does not.
bool group_refs_ok(const XmasqueGroup *g, const ListIndex &nodes, const ListIndex &edges, const ListIndex &laws)
{
    if (!g->law || laws.find(g->law) < 0)
        return false;
    const int m = Get_PtrArr_Count(g->members);
    switch (g->kind) {
    case XMASQUE_GROUP_POINTS:
    case XMASQUE_GROUP_LINES:
        for (int i = 0; i < m; i++) {
            const XmasqueGroupMember *mb = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(g->members, i));
            if (!mb)
                return false;
            // Point groups refer to nodes and line groups to edges, though both keep the same kind
            // of member record.
            const ListIndex &list = g->kind == XMASQUE_GROUP_POINTS ? nodes : edges;
            if (list.find(mb->element) < 0)
                return false;
        }
        return true;
    case XMASQUE_GROUP_POLYGON:
        for (int i = 0; i < m; i++)
            if (edges.find(Get_PtrArr_Item(g->members, i)) < 0)
                return false;
        return true;
    case XMASQUE_GROUP_CIRCLE:
        // find answers -1 for null, so a circle without a centre is refused here as well.
        return nodes.find(g->centre) >= 0;
    default:
        return false;
    }
}

// Whether the record of the section could be read back.
bool section_writable(const XmasqueSection *s)
{
    ListIndex nodes, edges, laws, groups;
    // The four indexes must be complete before the references are checked. They also guarantee
    // that no list holds a null item, which is why the loops below use the elements without
    // testing them.
    if (!nodes.build(s->nodes) || !edges.build(s->edges) || !laws.build(s->laws) || !groups.build(s->groups))
        return false;
    for (int i = 0; i < Get_Xmasque_Edge_Count(s); i++) {
        const XmasqueEdge *e = Get_Xmasque_Edge(s, i);
        if (nodes.find(e->start) < 0 || nodes.find(e->end) < 0)
            return false;
    }
    for (int i = 0; i < Get_Xmasque_Law_Count(s); i++) {
        const XmasqueLaw *law = Get_Xmasque_Law(s, i);
        if (law->referenced) {
            const int at = laws.find(law->referenced);
            // The reader resolves a law's reference at once, among the laws already read. The
            // referenced law must therefore stand earlier in the list: law 2 may refer to 0 or 1,
            // but not to itself or to law 3.
            if (at < 0 || at >= i)
                return false;
        }
    }
    for (int i = 0; i < Get_Xmasque_Group_Count(s); i++)
        if (!group_refs_ok(Get_Xmasque_Group(s, i), nodes, edges, laws))
            return false;
    return true;
}

// ---------------------------------------------------------------- law records

// Whether a built-in law can be written by its name alone.
bool write_by_name(const XmasqueLaw *law)
{
    // The name alone is enough only while the parameters still equal those of the built-in law,
    // because the reader takes them from there. A built-in law with changed parameters is written
    // out in full.
    if (!(law->flags & XMASQUE_LAW_BUILTIN))
        return false;
    const XmasqueLaw *builtin = Find_Xmasque_Builtin_Law(law->name);
    if (!builtin)
        return false;
    for (int i = 0; i < XMASQUE_PARAM_COUNT; i++)
        if (!(law->params.v[i] == builtin->params.v[i]))
            return false;
    return true;
}

// Mirrors the limits of read_name: no more than 111 bytes and no closing quote inside, which would
// end the name early. An opening quote inside does no harm, as the reader looks only for the
// closing one. A null name passes because the writer puts a substitute text.
bool name_writable(const char *name)
{
    if (!name)
        return true;
    const size_t n = std::strlen(name);
    return n <= (size_t)MAX_NAME && !std::strchr(name, (char)QUOTE_CLOSE);
}

// Prints a member's area or thickness and lets the element header finish the line with its own
// line break.
void print_member_header(FILE *stream, const char *label, double value, const XmasqueElement *e)
{
    std::fprintf(stream, " %s %s bei ", label, g6(value).c_str());
    Print_Xmasque_Element_Header(stream, e);
}

} // namespace

// ---------------------------------------------------------------- element header

ReadResult Read_Xmasque_Element_Header(FILE *stream, const XmasqueElementType *type, XmasqueElement *header)
{
    if (!stream || !type || !header)
        return READ_FAILED;
    char code[MAX_CODE + 1];
    int number = 0, internal = 0;
    // The three words are consumed even when the code turns out to be another type's, so a caller
    // cannot test one type after the other on the same record.
    if (!read_word(stream, code, sizeof code) || !read_int(stream, &number) || !read_int(stream, &internal))
        return READ_FAILED;
    if (std::strcmp(code, type->code) != 0)
        return READ_FAILED;
    *header = XmasqueElement{type, number, internal, 0, nullptr};
    return READ_OK;
}

// Writes the code, the number and the internal number on one line, in the order
// Read_Xmasque_Element_Header expects. References in other records use the internal number, not
// the other one.
WriteResult Write_Xmasque_Element_Header(FILE *stream, const XmasqueElement *element)
{
    if (!stream || !element || !element->type)
        return WRITE_FAILED;
    std::string s = element->type->code;
    s += ' ';
    append_int(s, element->number);
    s += ' ';
    append_int(s, element->internal_number);
    s += '\n';
    return Write_Ok_If(put(stream, s));
}

// For the dump only; the text cannot be read back. A null element prints nothing, which lets the
// group dump pass missing elements straight through.
void Print_Xmasque_Element_Header(FILE *stream, const XmasqueElement *element)
{
    if (!stream || !element || !element->type)
        return;
    std::fprintf(stream, " %s %d (%d, R%d)\n", element->type->long_name, element->number, element->internal_number,
                 element->use_count);
}

// ---------------------------------------------------------------- nodes

XmasqueNode *Read_Xmasque_Node(FILE *stream, XmasqueSection *section)
{
    XmasqueElement header;
    double y = 0.0, z = 0.0;
    // The header comes first and the coordinates after it; || stops at the first word that fails.
    if (!Read_Xmasque_Element_Header(stream, &Xmasque_Node_Type, &header) || !read_double(stream, &y) ||
        !read_double(stream, &z))
        return nullptr;
    if (section && number_taken(section, &Xmasque_Node_Type, header.internal_number))
        return nullptr;
    XmasqueNode *node = Create_Xmasque_Node(header.number, y, z);
    if (!node)
        return nullptr;
    take_header(node, header);
    // Without a section the node is just created and belongs to the caller. With one, a node that
    // cannot be added is freed here, so a null answer leaves nothing behind.
    if (section && !Add_Xmasque_Node(section, node)) {
        Free_Xmasque_Node(node);
        return nullptr;
    }
    return node;
}

// Both coordinates are turned into text before anything is written, so a value that is not finite
// leaves no half record of this node in the stream.
WriteResult Write_Xmasque_Node(FILE *stream, const XmasqueNode *node)
{
    if (!stream || !node)
        return WRITE_FAILED;
    std::string s;
    if (!format_g6(node->y, s))
        return WRITE_FAILED;
    s += ' ';
    if (!format_g6(node->z, s))
        return WRITE_FAILED;
    s += '\n';
    return Write_Ok_If(Write_Xmasque_Element_Header(stream, &node->header) && put(stream, s));
}

void Print_Xmasque_Node(FILE *stream, const XmasqueNode *node)
{
    if (!stream || !node)
        return;
    Print_Xmasque_Element_Header(stream, &node->header);
    std::fprintf(stream, "     y = %s, z = %s\n", g6(node->y).c_str(), g6(node->z).c_str());
}

// ---------------------------------------------------------------- edges

XmasqueEdge *Read_Xmasque_Edge(FILE *stream, XmasqueSection *section)
{
    // An edge needs a section, unlike a node, because its ends are given as numbers of nodes in
    // it. Those nodes must have been read before.
    if (!section)
        return nullptr;
    XmasqueElement header;
    int kind = 0, start = 0, end = 0;
    double sagitta = 0.0;
    if (!Read_Xmasque_Element_Header(stream, &Xmasque_Edge_Type, &header) || !read_int(stream, &kind) ||
        !read_int(stream, &start) || !read_int(stream, &end) || !read_double(stream, &sagitta))
        return nullptr;
    XmasqueNode *a = node_ref(section, start);
    XmasqueNode *b = node_ref(section, end);
    if (!a || !b || number_taken(section, &Xmasque_Edge_Type, header.internal_number))
        return nullptr;
    // The kind has to be read because it stands before the node numbers, but it is not passed on
    // here; the edge is created from its nodes and the sagitta.
    XmasqueEdge *edge = Create_Xmasque_Edge(header.number, a, b, sagitta);
    if (!edge)
        return nullptr;
    take_header(edge, header);
    if (!Add_Xmasque_Edge(section, edge)) {
        Free_Xmasque_Edge(edge);
        return nullptr;
    }
    return edge;
}

// Stores the end nodes by internal number, which the reader looks up again. That both nodes are in
// the section's list is checked by section_writable, not here.
WriteResult Write_Xmasque_Edge(FILE *stream, const XmasqueEdge *edge)
{
    if (!stream || !edge || !edge->start || !edge->end)
        return WRITE_FAILED;
    std::string s;
    append_int(s, edge->kind);
    s += ' ';
    append_int(s, edge->start->header.internal_number);
    s += ' ';
    append_int(s, edge->end->header.internal_number);
    s += ' ';
    if (!format_g6(edge->sagitta, s))
        return WRITE_FAILED;
    s += '\n';
    return Write_Ok_If(Write_Xmasque_Element_Header(stream, &edge->header) && put(stream, s));
}

// Shows the ends by their number, not by the internal number that the record uses, and 0 for a
// missing end.
void Print_Xmasque_Edge(FILE *stream, const XmasqueEdge *edge)
{
    if (!stream || !edge)
        return;
    Print_Xmasque_Element_Header(stream, &edge->header);
    std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %s\n", edge->kind,
                 edge->start ? edge->start->header.number : 0, edge->end ? edge->end->header.number : 0,
                 g6(edge->sagitta).c_str());
}

// ---------------------------------------------------------------- laws

XmasqueLaw *Read_Xmasque_Law(FILE *stream, XmasqueSection *section)
{
    XmasqueElement header;
    unsigned flags = 0;
    char name[MAX_NAME + 1];
    if (!Read_Xmasque_Element_Header(stream, &Xmasque_Law_Type, &header) || !read_flag_word(stream, &flags) ||
        !read_name(stream, name))
        return nullptr;
    XmasqueLawParams params = {};
    // A built-in law has no parameter line: its values come from the built-in law of that name,
    // and an unknown name fails the record. Any other law must bring all its parameters.
    if (flags & XMASQUE_LAW_BUILTIN) {
        const XmasqueLaw *builtin = Find_Xmasque_Builtin_Law(name);
        if (!builtin)
            return nullptr;
        params = builtin->params;
    } else {
        for (double &v : params.v)
            if (!read_double(stream, &v))
                return nullptr;
    }
    double ref_value = -1.0;
    int ref_internal = 0;
    XmasqueLaw *referenced = nullptr;
    // The reference line exists only when this bit is set. Without it the law gets the value -1
    // and the number 0.
    if (flags & XMASQUE_LAW_REFERENCED) {
        if (!read_double(stream, &ref_value) || !read_int(stream, &ref_internal))
            return nullptr;
        if (ref_internal > 0) {
            referenced = Find_Xmasque_Law_By_Internal_Number(section, ref_internal);
            if (!referenced)
                return nullptr;
        }
        // The bit only describes the layout of the record, so it is taken out before the law is
        // created; the writer sets it again from the pointer.
        flags &= ~XMASQUE_LAW_REFERENCED;
    }
    if (section && number_taken(section, &Xmasque_Law_Type, header.internal_number))
        return nullptr;
    XmasqueLaw *law = Create_Xmasque_Law(header.number, flags, name, &params);
    if (!law)
        return nullptr;
    take_header(law, header);
    if (referenced) {
        Set_Xmasque_Law_Reference(law, referenced, ref_value);
    } else {
        // A number of 0 or less names no law, so the value and the number are kept in the fields
        // without a link.
        law->reference_value = ref_value;
        law->referenced_internal_number = ref_internal;
    }
    if (section && !Add_Xmasque_Law(section, law)) {
        Free_Xmasque_Law(law);
        return nullptr;
    }
    return law;
}

WriteResult Write_Xmasque_Law(FILE *stream, const XmasqueLaw *law)
{
    if (!stream || !law || !name_writable(law->name))
        return WRITE_FAILED;
    const bool by_name = write_by_name(law);
    // The reference bit belongs to the record alone: it says whether the
    // reference line follows.
    unsigned flags = law->flags & ~(unsigned)XMASQUE_LAW_REFERENCED;
    // Clearing the built-in bit tells the reader that parameters follow. If it stayed set, the
    // reader would look up the name and then take the parameter line for the next part of the
    // record.
    if (!by_name)
        flags &= ~(unsigned)XMASQUE_LAW_BUILTIN;
    if (law->referenced)
        flags |= XMASQUE_LAW_REFERENCED;
    std::string s;
    // The flag word goes out as a signed number, so one with its top bit set appears negative:
    // 0x81000000 is written as -2130706432. read_flag_word turns it back into the same bits.
    append_int(s, (int)flags);
    s += " «";
    s += law->name ? law->name : "???";
    s += "»\n";
    if (!by_name) {
        for (double v : law->params.v) {
            s += ' ';
            if (!format_g6(v, s))
                return WRITE_FAILED;
        }
        s += '\n';
    }
    if (law->referenced) {
        s += ' ';
        // The reference value has six decimals instead of six significant digits: 12345.678 keeps
        // its decimals as 12345.678000, while a parameter would be shortened to 12345.7. A value
        // below half a millionth becomes 0.
        if (!format_f6(law->reference_value, s))
            return WRITE_FAILED;
        s += ' ';
        append_int(s, law->referenced->header.internal_number);
        s += '\n';
    }
    return Write_Ok_If(Write_Xmasque_Element_Header(stream, &law->header) && put(stream, s));
}

void Print_Xmasque_Law(FILE *stream, const XmasqueLaw *law)
{
    if (!stream || !law)
        return;
    // Each text is a format string with exactly one %s, and its position is the index of the
    // parameter. Reordering the parameters means reordering these lines.
    static const char *const LINES[8] = {
        "     betaD = %s (Druckfestigkeit in kN/m2)\n",
        "     betaZ = %s (Zugfestigkeit in kN/m2)\n",
        "     epsD = %s (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
        "     epsZ = %s (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
        "     epsu = %s (Grenzdehnung in mm/m)\n",
        "     epsV = %s (Vordehnung in mm/m)\n",
        "     exponent = %s (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
        "     steigung = %s (Steigung ftd/fyk)\n",
    };
    Print_Xmasque_Element_Header(stream, &law->header);
    // Splits the flag word: the low 15 bits are shown as typ and the top 8 as fkt. Flags of
    // 0x02000003 print typ = 3, fkt = 2.
    std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", (int)(law->flags & 0x7fff), (int)(law->flags >> 24),
                 (law->flags & XMASQUE_LAW_BUILTIN) ? "extern" : "intern");
    std::fprintf(stream, "     name = %s\n", law->name ? law->name : "???");
    for (int i = 0; i < 8; i++)
        std::fprintf(stream, LINES[i], g6(law->params.v[i]).c_str());
}

// ---------------------------------------------------------------- groups

XmasqueGroup *Read_Xmasque_Group(FILE *stream, XmasqueSection *section)
{
    if (!section)
        return nullptr;
    XmasqueElement header;
    int kind = 0, law_internal = 0;
    if (!Read_Xmasque_Element_Header(stream, &Xmasque_Group_Type, &header) || !read_int(stream, &kind) ||
        !read_int(stream, &law_internal))
        return nullptr;
    // A group cannot exist without a law, so a number of 0 or one not found among the laws already
    // read fails the record.
    XmasqueLaw *law = law_internal > 0 ? Find_Xmasque_Law_By_Internal_Number(section, law_internal) : nullptr;
    if (!law || number_taken(section, &Xmasque_Group_Type, header.internal_number))
        return nullptr;
    XmasqueGroup *g = nullptr;
    switch (kind) {
    case XMASQUE_GROUP_POINTS:
        g = Create_Xmasque_Point_Group(header.number, law);
        break;
    case XMASQUE_GROUP_POLYGON:
        g = Create_Xmasque_Polygon_Group(header.number, law);
        break;
    case XMASQUE_GROUP_LINES:
        g = Create_Xmasque_Line_Group(header.number, law);
        break;
    case XMASQUE_GROUP_CIRCLE: {
        int centre = 0;
        double radius = 0.0;
        // The circle's centre and radius are read before the group is created, so these early
        // exits have nothing to free. A circle has no member count or member list in its record.
        if (!read_int(stream, &centre) || !read_double(stream, &radius))
            return nullptr;
        XmasqueNode *node = node_ref(section, centre);
        if (!node)
            return nullptr;
        g = Create_Xmasque_Circle_Group(header.number, law, node, radius);
        break;
    }
    default:
        return nullptr;
    }
    if (!g)
        return nullptr;
    // The order matters: members first, then the header, and the section last, so that the section
    // only ever receives a complete group. Whichever step fails, the group is still owned here and
    // is freed.
    if ((kind != XMASQUE_GROUP_CIRCLE && !read_group_members(stream, section, g)) || !take_header(g, header) ||
        !Add_Xmasque_Group(section, g)) {
        Free_Xmasque_Group(g);
        return nullptr;
    }
    return g;
}

WriteResult Write_Xmasque_Group(FILE *stream, const XmasqueGroup *group)
{
    if (!stream || !group || !group->law)
        return WRITE_FAILED;
    // The record text is collected in full and written at the end, after the header. A missing
    // member or a value that is not finite thus fails before any of this group reaches the stream.
    std::string s;
    append_int(s, group->kind);
    s += ' ';
    append_int(s, group->law->header.internal_number);
    s += '\n';
    const int m = Get_PtrArr_Count(group->members);
    switch (group->kind) {
    case XMASQUE_GROUP_POINTS:
    case XMASQUE_GROUP_LINES:
        append_int(s, m);
        s += '\n';
        for (int i = 0; i < m; i++) {
            const XmasqueGroupMember *mb = static_cast<const XmasqueGroupMember *>(Get_PtrArr_Item(group->members, i));
            if (!mb || !mb->element)
                return WRITE_FAILED;
            append_int(s, mb->element->internal_number);
            s += ' ';
            if (!format_g6(mb->value, s))
                return WRITE_FAILED;
            s += '\n';
        }
        break;
    case XMASQUE_GROUP_POLYGON:
        // The count is written first because the reader relies on it to know where the members
        // end; a polygon line then holds the edge number alone.
        append_int(s, m);
        s += '\n';
        for (int i = 0; i < m; i++) {
            const XmasqueEdge *e = static_cast<const XmasqueEdge *>(Get_PtrArr_Item(group->members, i));
            if (!e)
                return WRITE_FAILED;
            append_int(s, e->header.internal_number);
            s += '\n';
        }
        break;
    case XMASQUE_GROUP_CIRCLE:
        if (!group->centre)
            return WRITE_FAILED;
        append_int(s, group->centre->header.internal_number);
        s += ' ';
        if (!format_g6(group->radius, s))
            return WRITE_FAILED;
        s += '\n';
        break;
    default:
        return WRITE_FAILED;
    }
    return Write_Ok_If(Write_Xmasque_Element_Header(stream, &group->header) && put(stream, s));
}

// Prints the group, its law and then its members by kind. Missing members are skipped, so fewer
// lines than the announced count can follow.
void Print_Xmasque_Group(FILE *stream, const XmasqueGroup *group)
{
    if (!stream || !group)
        return;
    Print_Xmasque_Element_Header(stream, &group->header);
    Print_Xmasque_Element_Header(stream, group->law ? &group->law->header : nullptr);
    const int m = Get_PtrArr_Count(group->members);
    switch (group->kind) {
    case XMASQUE_GROUP_POINTS:
        std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", m);
        for (int i = 0; i < m; i++) {
            const XmasqueGroupMember *mb = Get_Xmasque_Point(group, i);
            if (mb)
                print_member_header(stream, "Flaeche", mb->value, mb->element);
        }
        break;
    case XMASQUE_GROUP_POLYGON:
        std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", m);
        for (int i = 0; i < m; i++) {
            const XmasqueEdge *e = Get_Xmasque_Polygon_Edge(group, i);
            Print_Xmasque_Element_Header(stream, e ? &e->header : nullptr);
        }
        break;
    case XMASQUE_GROUP_CIRCLE:
        std::fprintf(stream, " Querschnittskreis mit Radius %s und ", g6(group->radius).c_str());
        Print_Xmasque_Element_Header(stream, group->centre ? &group->centre->header : nullptr);
        break;
    case XMASQUE_GROUP_LINES:
        std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", m);
        for (int i = 0; i < m; i++) {
            const XmasqueGroupMember *mb = Get_Xmasque_Line(group, i);
            if (mb)
                print_member_header(stream, "Dicke", mb->value, mb->element);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- sections

XmasqueSection *Read_Xmasque_Section(FILE *stream)
{
    XmasqueElement header;
    if (!Read_Xmasque_Element_Header(stream, &Xmasque_Section_Type, &header))
        return nullptr;
    XmasqueSection *s = Create_Xmasque_Section(header.number, 0);
    if (!s)
        return nullptr;
    // The section's own internal number is set directly; it is in no list where it could collide
    // with another.
    s->header.internal_number = header.internal_number;
    int count = 0;
    // The lists come in the order nodes, edges, laws, groups, because each record resolves its
    // references at once among the elements already read. After the first failure ok stays false,
    // so no later count or element is read.
    bool ok = read_count(stream, &count);
    for (int i = 0; ok && i < count; i++)
        ok = Read_Xmasque_Node(stream, s) != nullptr;
    ok = ok && read_count(stream, &count);
    for (int i = 0; ok && i < count; i++)
        ok = Read_Xmasque_Edge(stream, s) != nullptr;
    ok = ok && read_count(stream, &count);
    for (int i = 0; ok && i < count; i++)
        ok = Read_Xmasque_Law(stream, s) != nullptr;
    ok = ok && read_count(stream, &count);
    for (int i = 0; ok && i < count; i++)
        ok = Read_Xmasque_Group(stream, s) != nullptr;
    // A section is answered complete or not at all; what was read up to the failure is given up
    // with it.
    if (!ok) {
        Free_Xmasque_Section(s);
        return nullptr;
    }
    return s;
}

WriteResult Write_Xmasque_Section(FILE *stream, const XmasqueSection *section)
{
    // References, internal numbers and the order of the laws are checked for the whole section
    // before the first byte goes out. Values and names are checked only as their records are
    // written, so a failure there can come after part of the section is in the stream.
    if (!stream || !section || !section_writable(section))
        return WRITE_FAILED;
    // Writes the count line that read_count expects before each of the four lists, also when a
    // list is empty and the count is 0.
    auto count_line = [&](int n) {
        std::string s;
        append_int(s, n);
        s += '\n';
        return put(stream, s);
    };
    if (!Write_Xmasque_Element_Header(stream, &section->header))
        return WRITE_FAILED;
    if (!count_line(Get_Xmasque_Node_Count(section)))
        return WRITE_FAILED;
    for (int i = 0; i < Get_Xmasque_Node_Count(section); i++)
        if (!Write_Xmasque_Node(stream, Get_Xmasque_Node(section, i)))
            return WRITE_FAILED;
    if (!count_line(Get_Xmasque_Edge_Count(section)))
        return WRITE_FAILED;
    for (int i = 0; i < Get_Xmasque_Edge_Count(section); i++)
        if (!Write_Xmasque_Edge(stream, Get_Xmasque_Edge(section, i)))
            return WRITE_FAILED;
    if (!count_line(Get_Xmasque_Law_Count(section)))
        return WRITE_FAILED;
    for (int i = 0; i < Get_Xmasque_Law_Count(section); i++)
        if (!Write_Xmasque_Law(stream, Get_Xmasque_Law(section, i)))
            return WRITE_FAILED;
    if (!count_line(Get_Xmasque_Group_Count(section)))
        return WRITE_FAILED;
    for (int i = 0; i < Get_Xmasque_Group_Count(section); i++)
        if (!Write_Xmasque_Group(stream, Get_Xmasque_Group(section, i)))
            return WRITE_FAILED;
    return WRITE_OK;
}

// Follows the same order as the record but checks nothing, so a section that could not be written
// can still be dumped.
void Print_Xmasque_Section(FILE *stream, const XmasqueSection *section)
{
    if (!stream || !section)
        return;
    Print_Xmasque_Element_Header(stream, &section->header);
    std::fprintf(stream, " Groesste interne Elementnummer: %d\n", section->largest_internal_number);
    std::fprintf(stream, " *** %d Querschnittsknoten ***\n", Get_Xmasque_Node_Count(section));
    for (int i = 0; i < Get_Xmasque_Node_Count(section); i++)
        Print_Xmasque_Node(stream, Get_Xmasque_Node(section, i));
    std::fprintf(stream, " *** %d Querschnittskanten ***\n", Get_Xmasque_Edge_Count(section));
    for (int i = 0; i < Get_Xmasque_Edge_Count(section); i++)
        Print_Xmasque_Edge(stream, Get_Xmasque_Edge(section, i));
    std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", Get_Xmasque_Law_Count(section));
    for (int i = 0; i < Get_Xmasque_Law_Count(section); i++)
        Print_Xmasque_Law(stream, Get_Xmasque_Law(section, i));
    std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", Get_Xmasque_Group_Count(section));
    for (int i = 0; i < Get_Xmasque_Group_Count(section); i++)
        Print_Xmasque_Group(stream, Get_Xmasque_Group(section, i));
}
