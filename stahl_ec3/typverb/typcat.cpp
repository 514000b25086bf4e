// The catalogue of typed connections: reading, search, fill, bolt layouts,
// cleats and gauges.
#include "stahl_ec3/typverb/typcat.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "host/hostenv.h"
#include "host/hostnum.h"
#include "kvixextr/profil/profildb.h"
#include "material/stprof/stprof.h"
#include "material/stprof/stprofdef.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

// Reads the catalogue of typed connections from a text file into one array and answers searches,
// fills and geometry questions from it. A read takes the file word by word, completes each entry
// by its type code, gives it its bolt layout, and replaces the held catalogue only when the whole
// file was accepted. Filling an entry copies the catalogue's entry and adds the cleat name, which
// the gauge calculation needs together with the layout to find the beam's and the cleat's measures
// in the profile library. Catalogue, search result and error text are shared static state, so a
// later read or search overwrites what an earlier one handed out.
static TypverbEntry *catalog = nullptr;
static int catalog_count = 0;
// Running numbers found by the last search, closed by a 0; the extra element holds that 0 when the
// list is full.
static int search_list[TYPVERB_SEARCH_MAX + 1];
// Reason of the last refused read, cut to fit; a new read of a file empties it first.
static char catalog_error[300];

static const char CATALOG_FILE_NAME[] = "EC3_TypVIS.dat";

// Frees under the same block name the array was allocated with and clears the caller's pointer, so
// that a second call does nothing.
static void free_entries(TypverbEntry **entries)
{
    if (*entries)
        Free_Block(__FILE__, __LINE__, "TypverbCatalog", *entries);
    *entries = nullptr;
}

// Pointers obtained from Get_Typverb_Catalog_Entry are invalid after this, and a list returned by
// an earlier search becomes empty.
void Reset_Typverb_Catalog(void)
{
    free_entries(&catalog);
    catalog_count = 0;
    search_list[0] = 0;
    catalog_error[0] = '\0';
}

int Get_Typverb_Catalog_Count(void)
{
    return catalog_count;
}

// Running numbers start at 1, so number 1 is catalog[0]; 0 and numbers beyond the count give null.
// The pointer refers into the catalogue itself and lasts until the next successful read or reset.
const TypverbEntry *Get_Typverb_Catalog_Entry(int number)
{
    if (number < 1 || number > catalog_count)
        return nullptr;
    return &catalog[number - 1];
}

const char *Get_Typverb_Catalog_Error(void)
{
    return catalog_error;
}

// --- Reading ---------------------------------------------------------------

namespace {

// Words of the catalogue file with the number of the line they stand on. The
// file is the reader's alone: its characters are taken without stdio's lock.
// A word ends at a character std::isspace takes for a blank (as it does in
// the locale in force), or at the end of the file.
struct CatalogReader {
    FILE *file;
    // Held back because the character ending a word may be a newline, which is counted only when
    // the next word is looked for. This keeps a word's line number right.
    int after;        // the character read after the last word, EOF at the end
    int line;         // line of the last word read
    int next_line;    // line of the reading position
    const char *name; // file name for the messages
    bool blank[256];  // std::isspace of each character
    // Decides whether next_double may use the quick decimal parser or must leave the word to
    // strtod, which follows the locale.
    bool point;       // the locale's decimal point is '.'
};

} // namespace

// The tables of the locale in force.
static void take_locale(CatalogReader &r)
{
    // Tabulated once per read, so that the loops over the characters need no call for each one.
    // The index range 0 to 255 covers what getc returns apart from EOF, which next_word tests
    // before it uses the table.
    for (int c = 0; c < 256; ++c)
        r.blank[c] = std::isspace(c) != 0;
    const char *point = std::localeconv()->decimal_point;
    r.point = point && point[0] == '.' && point[1] == '\0';
}

// Records why the read failed, with the line.
static int refuse(const CatalogReader &r, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Returns 1 in every case, so that complete_entry can record the reason and report the refusal in
// one return statement. The line is passed separately because the reader may already stand further
// on than the faulty word.
static int refuse(const CatalogReader &r, int line, const char *format, ...)
{
    char reason[200];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(reason, sizeof reason, format, ap);
    va_end(ap);
    std::snprintf(catalog_error, sizeof catalog_error, "%s, Zeile %d: %s", r.name, line, reason);
    return 1;
}

// The next word into buf (size bytes); 0 when the file ends before it or it
// does not fit (the reason recorded), else 1.
static int next_word(CatalogReader &r, char *buf, int size, const char *what)
{
    // Starts with the character the previous call stopped at, not with a fresh one; otherwise a
    // newline directly after a word would go uncounted.
    int c = r.after;
    while (c != EOF && r.blank[c]) {
        if (c == '\n')
            r.next_line++;
        c = getc_unlocked(r.file);
    }
    // The reading position may be many blank lines further on, so the line of the last word is the
    // more useful one to name.
    if (c == EOF) { // named by the line of the last word
        r.after = EOF;
        refuse(r, r.line, "%s fehlt (Dateiende)", what);
        return 0;
    }
    r.line = r.next_line;
    int n = 0;
    while (c != EOF && !r.blank[c]) {
        // One byte stays free for the terminator: a buffer of 32 takes words of up to 31
        // characters. A longer word is refused, not cut, since its rest would otherwise be read as
        // the next column.
        if (n >= size - 1) {
            buf[n] = '\0';
            refuse(r, r.line, "%s zu lang (höchstens %d Zeichen): %s...", what, size - 1, buf);
            return 0;
        }
        buf[n++] = (char)c;
        c = getc_unlocked(r.file);
    }
    r.after = c;
    buf[n] = '\0';
    return 1;
}

// An optional sign and 1 to 9 digits (the usual words) are converted here;
// any other word goes to strtol.
static bool plain_int(const char *word, int *value)
{
    // Steps over one sign character; a sign without digits then fails on the digit count.
    const char *p = word + (*word == '-' || *word == '+');
    int v = 0, digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        // Nine digits reach 999999999 at most, which fits an int, so the sum cannot overflow. A
        // word of ten digits such as 0000000012 is left to strtol, even though its value is small.
        if (++digits > 9)
            return false;
        v = v * 10 + (*p - '0');
    }
    if (*p || digits == 0)
        return false;
    *value = *word == '-' ? -v : v;
    return true;
}

// Tries the quick conversion first and falls back to strtol, so both ways accept the same plain
// numbers and only the fallback reports an error.
static int next_int(CatalogReader &r, int *value, const char *what)
{
    char word[32];
    if (!next_word(r, word, sizeof word, what))
        return 0;
    if (plain_int(word, value))
        return 1;
    // strtol reports overflow only through errno, which it does not clear on success. The explicit
    // bounds are needed as well where long is wider than int; they also keep out -2147483648, so
    // that a value read can be negated.
    errno = 0;
    char *end;
    long v = std::strtol(word, &end, 10);
    if (*end || errno || v < -2147483647L || v > 2147483647L) {
        refuse(r, r.line, "%s: ganze Zahl erwartet, gelesen \"%s\"", what, word);
        return 0;
    }
    *value = (int)v;
    return 1;
}

static int next_double(CatalogReader &r, double *value, const char *what)
{
    char word[64];
    if (!next_word(r, word, sizeof word, what))
        return 0;
    if (r.point && Parse_Plain_Decimal(word, value))
        return 1;
    char *end;
    double v = std::strtod(word, &end);
    // Refuses words with characters left over, and also inf, nan and numbers too large for a
    // double, which strtod accepts. Later range checks can therefore rely on finite values.
    if (*end || !std::isfinite(v)) {
        refuse(r, r.line, "%s: Zahl erwartet, gelesen \"%s\"", what, word);
        return 0;
    }
    *value = v;
    return 1;
}

// Reads the eleven words of one entry; 1 when read. first_line: the line of
// its first word.
static int read_entry(CatalogReader &r, TypverbEntry *e, int *first_line)
{
    int dropped;
    if (!next_int(r, &e->catalog_number, "Katalognummer"))
        return 0;
    *first_line = r.line;
    // The order of the calls is the order of the columns in the file, and the chain stops at the
    // first word that fails, whose reason is then the one recorded. The last two numbers are not
    // kept, but must be read as integers so that the next entry starts at its own first word.
    return next_word(r, e->profile, sizeof e->profile, "Profilname") && next_int(r, &e->subtype, "Anschlusstyp") &&
           next_word(r, e->bolt_size, sizeof e->bolt_size, "Schraubengröße") &&
           next_word(r, e->bolt_grade, sizeof e->bolt_grade, "Festigkeitsklasse") &&
           next_int(r, &e->bolt_rows, "Schraubenanzahl") && next_double(r, &e->dim1, "erstes Maß") &&
           next_double(r, &e->dim2, "zweites Maß") && next_word(r, e->type_code, sizeof e->type_code, "Typ") &&
           next_int(r, &dropped, "Kennzahl") && next_int(r, &dropped, "Kennzahl");
}

// The values the file does not hold, by type code (a bolt size in lower case
// is its size as in upper case); 0 done, 1 when the entry is refused (the
// reason recorded).
static int complete_entry(const CatalogReader &r, int line, TypverbEntry *e)
{
    // Stands before the type cases because IG turns the first dimension into a row count below.
    if (e->dim1 < 0.0 || e->dim2 < 0.0)
        return refuse(r, line, "negatives Maß im Eintrag %d", e->number);
    switch (Get_Typverb_Type_Code(e)) {
    case TYPVERB_IS:
        e->dim1 = 0.0;
        break;
    case TYPVERB_IG:
        // For IG the file's bolt column holds a number of its own, and the first dimension holds
        // the bolt rows. The number is saved first because bolt_rows is overwritten just below.
        e->ig_number = e->bolt_rows;
        // Tested as a double before the conversion, because converting a value outside the range
        // of int is undefined.
        if (e->dim1 > (double)TYPVERB_MAX_BOLT_ROWS)
            return refuse(r, line, "Schraubenreihen %g im Eintrag %d (höchstens %d)", e->dim1, e->number,
                          (int)TYPVERB_MAX_BOLT_ROWS);
        // The 0.1 guards against a value slightly below the whole number: 2.95 becomes 3.05 and
        // gives 3, where plain truncation would give 2.
        e->bolt_rows = (int)(e->dim1 + 0.1);
        e->dim1 = 0.0;
        break;
    case TYPVERB_IK:
        // IK has no bolts; the columns are cleared so that whatever the file holds there is not
        // shown or compared later.
        e->bolt_size[0] = '\0';
        e->bolt_grade[0] = '\0';
        e->bolt_rows = 0;
        break;
    default:
        break;
    }
    if (e->bolt_rows < 0 || e->bolt_rows > TYPVERB_MAX_BOLT_ROWS)
        return refuse(r, line, "Schraubenanzahl %d im Eintrag %d (0 bis %d)", e->bolt_rows, e->number,
                      (int)TYPVERB_MAX_BOLT_ROWS);
    // Has to follow the cases above, since the layout check depends on the final bolt_rows.
    if (Calc_Typverb_Bolt_Layout(e))
        return refuse(r, line, "Schraubenreihen fallen zusammen (Abstand 0) im Eintrag %d", e->number);
    return 0;
}

// The entries of the open file into *entries (allocated); their count, 0
// when the file is refused (the reason recorded).
static int read_entries(CatalogReader &r, TypverbEntry **entries_out)
{
    int count;
    if (!next_int(r, &count, "Anzahl der Einträge"))
        return 0;
    if (count < 1 || count > TYPVERB_CATALOG_MAX) {
        refuse(r, r.line, "Anzahl der Einträge %d (1 bis %d)", count, (int)TYPVERB_CATALOG_MAX);
        return 0;
    }
    // The zeroed block matters: cleat, layout and the other members the file does not supply start
    // out empty.
    TypverbEntry *entries =
        (TypverbEntry *)Alloc_Zeroed_Block(__FILE__, __LINE__, "TypverbCatalog", (size_t)count, sizeof(TypverbEntry));
    if (!entries) {
        // Closed here because the normal close in Read_Typverb_Catalog_File comes only after a
        // return. The loop below writes through entries and so relies on the abort call not coming
        // back.
        std::fclose(r.file);
        Abort_Session_No_Memory();
    }
    for (int i = 0; i < count; ++i) {
        entries[i].number = i + 1;
        // Kept apart from r.line, which after read_entry stands at the entry's last word; a
        // refusal by complete_entry then names the line where the entry begins.
        int first_line = r.line;
        if (!read_entry(r, &entries[i], &first_line) || complete_entry(r, first_line, &entries[i])) {
            free_entries(&entries);
            return 0;
        }
    }
    // Find_Typverb_Entries compares profile names exactly, so the catalogue side is brought to
    // upper case once; a filter must give its profile in upper case too.
    for (int i = 0; i < count; ++i) {
        Convert_To_Upper(entries[i].profile);
        Convert_To_Upper(entries[i].bolt_size);
    }
    *entries_out = entries;
    return count;
}

int Read_Typverb_Catalog_File(const char *path)
{
    catalog_error[0] = '\0';
    const char *base = path ? std::strrchr(path, '/') : nullptr;
    const char *bs = path ? std::strrchr(path, '\\') : nullptr;
    if (bs > base)
        base = bs;
    CatalogReader r;
    r.line = r.next_line = 1;
    r.name = base ? base + 1 : (path ? path : CATALOG_FILE_NAME);
    r.file = path ? Stdio_Fopen(path, "r") : nullptr;
    if (!r.file) {
        std::snprintf(catalog_error, sizeof catalog_error, "%s kann nicht geöffnet werden", r.name);
        return 1;
    }
    take_locale(r);
    r.after = ' '; // a blank before the first word
    TypverbEntry *entries = nullptr;
    const int count = read_entries(r, &entries);
    std::fclose(r.file);
    // Returns before the held catalogue is touched, so after a refused file the former one stays
    // in use.
    if (count == 0)
        return 1;
    free_entries(&catalog);
    catalog = entries;
    catalog_count = count;
    return 0;
}

int Read_Typverb_Catalog(void)
{
    const char *folder = CurOb_Privat_Datapath();
    if (!folder) {
        std::snprintf(catalog_error, sizeof catalog_error, "%s: kein Datenverzeichnis", CATALOG_FILE_NAME);
        return 1;
    }
    std::string path = std::string(folder) + "\\" + CATALOG_FILE_NAME;
    return Read_Typverb_Catalog_File(path.c_str());
}

// --- Entries ---------------------------------------------------------------

int Get_Typverb_Type_Code(const TypverbEntry *entry)
{
    // Returns the index in the table, so the order of the codes must agree with the TYPVERB_IS,
    // IW, IG and IK constants. Only the first two characters count, in upper case; no entry or an
    // unknown code gives -1.
    if (!entry)
        return -1;
    static const char *const codes[] = {"IS", "IW", "IG", "IK"};
    for (int i = 0; i < 4; ++i)
        if (std::strncmp(entry->type_code, codes[i], 2) == 0)
            return i;
    return -1;
}

TypverbEntry *Clear_Typverb_Entry(TypverbEntry *entry)
{
    if (entry)
        *entry = TypverbEntry{};
    return entry;
}

std::optional<BoltSize> Typverb_Bolt_Size(const char *bolt_size)
{
    // Wants at least three characters, so "M8" is no size here. Only the first three are looked
    // at, and a size outside TYPVERB_FIRST_BOLT to TYPVERB_LAST_BOLT counts as unknown.
    if (!bolt_size || (bolt_size[0] != 'M' && bolt_size[0] != 'm') || !bolt_size[1] || !bolt_size[2])
        return std::nullopt;
    // The fastener table names its sizes in upper case ("M20").
    const char name[3] = {'M', bolt_size[1], bolt_size[2]};
    const std::optional<BoltSize> s = Bolt_Size_From_Name(std::string_view(name, 3));
    if (!s || *s < TYPVERB_FIRST_BOLT || *s > TYPVERB_LAST_BOLT)
        return std::nullopt;
    return s;
}

bool Same_Typverb_Bolt_Size(const char *a, const char *b)
{
    // As soon as one text is a known size the sizes decide, so "m20" equals "M20" and a known size
    // never equals an unknown one. Two unknown texts are compared as they stand, with null taken
    // as empty.
    const std::optional<BoltSize> sa = Typverb_Bolt_Size(a), sb = Typverb_Bolt_Size(b);
    if (sa || sb)
        return sa == sb;
    return std::strcmp(a ? a : "", b ? b : "") == 0;
}

const char *Typverb_Bolt_Size_Name(const char *bolt_size)
{
    const std::optional<BoltSize> s = Typverb_Bolt_Size(bolt_size);
    return s ? Bolt_Size_Name(*s) : bolt_size ? bolt_size : "";
}

std::optional<BoltClass> Typverb_Bolt_Grade(const char *bolt_grade)
{
    // An empty optional differs from both constants, so a null or unknown name ends in the same
    // refusal as a bolt class the connections do not use.
    const std::optional<BoltClass> c = bolt_grade ? Bolt_Class_From_Name(bolt_grade) : std::nullopt;
    if (c != BoltClass::Bc_4_6 && c != BoltClass::Bc_10_9)
        return std::nullopt;
    return c;
}

const char *Get_Typverb_Cleat_Name(int type, int subtype, const char *bolt_size)
{
    // The IG cleat depends on the subtype alone; for IW the subtype picks the row and the bolt
    // size the column, so subtype 2 with M20 gives L180X90X10. An empty name means that there is
    // no cleat for the combination.
    if (type == TYPVERB_IG)
        return subtype == 1 ? "L200x100x12" : subtype == 2 ? "L250x90x12" : "";
    if (type != TYPVERB_IW || (subtype != 1 && subtype != 2))
        return "";
    static const char *const cleats[2][3] = {{"L90X9", "L100X10", "L120X12"},
                                             {"L150X75X9", "L180X90X10", "L200X100X12"}};
    const std::optional<BoltSize> size = Typverb_Bolt_Size(bolt_size);
    if (size == BoltSize::M16)
        return cleats[subtype - 1][0];
    if (size == BoltSize::M20)
        return cleats[subtype - 1][1];
    if (size == BoltSize::M24)
        return cleats[subtype - 1][2];
    return "";
}

int Fill_Typverb_Entry(TypverbEntry *entry)
{
    if (!entry)
        return 1;
    // Type and number are taken before the entry is cleared, since clearing wipes both.
    const int type = Get_Typverb_Type_Code(entry);
    const int number = entry->number;
    Clear_Typverb_Entry(entry);
    entry->number = number;
    const TypverbEntry *found = Get_Typverb_Catalog_Entry(number);
    // On an unknown number the caller keeps a cleared entry that holds nothing but that number.
    if (!found)
        return 1;
    *entry = *found;
    // The catalogue's own entries carry no cleat name, so it is added to the copy here.
    std::snprintf(entry->cleat, sizeof entry->cleat, "%s",
                  Get_Typverb_Cleat_Name(type, entry->subtype, entry->bolt_size));
    return 0;
}

void Set_Typverb_Entry_Cleat(TypverbEntry *entry)
{
    if (entry)
        std::snprintf(entry->cleat, sizeof entry->cleat, "%s",
                      Get_Typverb_Cleat_Name(Get_Typverb_Type_Code(entry), entry->subtype, entry->bolt_size));
}

// Type code and profile must always match; bit 1 of flags adds the subtype, bit 2 the bolt size
// and bit 4 the bolt rows. Returns the shared list, or null when nothing matches; matches beyond
// TYPVERB_SEARCH_MAX are left out.
const int *Find_Typverb_Entries(const TypverbEntry *filter, int flags)
{
    search_list[0] = 0;
    if (!filter)
        return nullptr;
    const bool is_ik = Get_Typverb_Type_Code(filter) == TYPVERB_IK;
    int n = 0;
    for (int i = 0; i < catalog_count && n < TYPVERB_SEARCH_MAX; ++i) {
        const TypverbEntry &e = catalog[i];
        if (std::strncmp(e.type_code, filter->type_code, 2) != 0 || std::strcmp(e.profile, filter->profile) != 0)
            continue;
        if ((flags & 1) && e.subtype != filter->subtype)
            continue;
        // IK entries have no bolts, so grade and size are not compared, and bit 4 compares the
        // first dimension within 0.1 instead of the rows.
        if (!is_ik) {
            if (std::strcmp(e.bolt_grade, filter->bolt_grade) != 0)
                continue;
            if ((flags & 2) && !Same_Typverb_Bolt_Size(e.bolt_size, filter->bolt_size))
                continue;
            if ((flags & 4) && e.bolt_rows != filter->bolt_rows)
                continue;
        } else if ((flags & 4) && std::fabs(e.dim1 - filter->dim1) > 0.1) {
            continue;
        }
        search_list[n++] = e.number;
    }
    search_list[n] = 0;
    return n > 0 ? search_list : nullptr;
}

// --- Bolt layouts ----------------------------------------------------------

namespace {

struct LayoutRow {
    std::optional<BoltClass> grade; // none: both grades
    int subtype;                    // 0: any
    BoltSize size;
    // In the order of the layout indices, because Calc_Typverb_Bolt_Layout copies by position;
    // values left out of a row are 0.
    double v[TV_LAYOUT_COUNT];
};

constexpr BoltClass G46 = BoltClass::Bc_4_6;
constexpr BoltClass G109 = BoltClass::Bc_10_9;
constexpr BoltSize M12 = BoltSize::M12, M16 = BoltSize::M16, M20 = BoltSize::M20, M24 = BoltSize::M24;

// clang-format off
// End plates: e_z, p_z, e_x; the plate thickness is set in Calc_Typverb_Bolt_Layout.
const LayoutRow is_rows[] = {
    {G46, 0, M16, {35, 50, 30}},   {G46, 0, M20, {40, 70, 40}},   {G46, 0, M24, {50, 80, 50}},
    {G109, 0, M16, {50, 100, 30}}, {G109, 0, M20, {60, 120, 40}}, {G109, 0, M24, {75, 150, 50}},
};

// Grade 10.9 with subtype 2 has a row spacing of 0: these cleats take a single bolt row, and more
// rows are refused as coinciding.
const LayoutRow iw_rows[] = {
    {G46, 1, M16, {35, 50, 40, 35, 50, 40, 0}},     {G46, 1, M20, {40, 70, 40, 40, 70, 40, 0}},
    {G46, 1, M24, {50, 80, 50, 50, 80, 50, 0}},     {G46, 2, M16, {35, 50, 25, 35, 50, 40, 60}},
    {G46, 2, M20, {40, 70, 30, 40, 70, 50, 70}},    {G46, 2, M24, {50, 80, 40, 50, 80, 50, 80}},
    {G109, 1, M16, {50, 100, 40, 50, 100, 40, 0}},  {G109, 1, M20, {60, 120, 40, 60, 120, 40, 0}},
    {G109, 1, M24, {75, 150, 50, 75, 150, 50, 0}},  {G109, 2, M16, {50, 0, 25, 50, 0, 40, 60}},
    {G109, 2, M20, {60, 0, 30, 60, 0, 50, 70}},     {G109, 2, M24, {75, 0, 40, 75, 0, 50, 80}},
};

// Both grades; e_x,HT is set by the subtype.
const LayoutRow ig_rows[] = {
    {std::nullopt, 0, M12, {25, 45, 0, 25, 45, 50, 0}},
    {std::nullopt, 0, M16, {35, 50, 0, 35, 50, 50, 0}},
    {std::nullopt, 0, M20, {40, 70, 0, 40, 70, 50, 0}},
    {std::nullopt, 0, M24, {50, 80, 0, 50, 80, 50, 0}},
};
// clang-format on

template <size_t N>
const LayoutRow *find_row(const LayoutRow (&rows)[N], BoltClass grade, int subtype, std::optional<BoltSize> size)
{
    // An unknown size matches no row, since an empty optional never equals a size.
    for (const LayoutRow &row : rows)
        if ((!row.grade || row.grade == grade) && (row.subtype == 0 || row.subtype == subtype) && row.size == size)
            return &row;
    return nullptr;
}

template <size_t N>
bool has_size(const LayoutRow (&rows)[N], BoltSize size)
{
    for (const LayoutRow &row : rows)
        if (row.size == size)
            return true;
    return false;
}

} // namespace

bool Typverb_Layout_Knows_Size(std::optional<BoltSize> size)
{
    return size && (has_size(is_rows, *size) || has_size(iw_rows, *size) || has_size(ig_rows, *size));
}

// Returns 1 only when bolt rows would coincide. An entry without grade, type or table row gives 0
// and keeps the layout it had, so 0 does not prove that a layout was found.
int Calc_Typverb_Bolt_Layout(TypverbEntry *entry)
{
    if (!entry)
        return 0;
    TypverbEntry &e = *entry;
    const std::optional<BoltClass> grade = Typverb_Bolt_Grade(e.bolt_grade);
    const int type = Get_Typverb_Type_Code(&e);
    if (!grade || type < 0 || type == TYPVERB_IK)
        return 0;
    const std::optional<BoltSize> size = Typverb_Bolt_Size(e.bolt_size);
    const LayoutRow *row = nullptr;
    int rows = e.bolt_rows;
    switch (type) {
    case TYPVERB_IS:
        row = find_row(is_rows, *grade, 0, size);
        if (grade == G46)
            e.plate_t = 10.0;
        else if (row)
            e.plate_t = size == M24 ? 12.0 : 10.0;
        // An end plate has two bolts in each row: 4 bolts make 2 rows and need a spacing, 2 bolts
        // make one row and need none.
        rows = e.bolt_rows / 2;
        break;
    case TYPVERB_IW:
        row = find_row(iw_rows, *grade, e.subtype, size);
        break;
    case TYPVERB_IG:
        if (e.subtype == 1 || e.subtype == 2)
            row = find_row(ig_rows, *grade, 0, size);
        break;
    }
    if (!row)
        return 0;
    // End plates fill only the first three values, the ones for the main beam's side; cleats fill
    // both legs.
    const int n = type == TYPVERB_IS ? 3 : TV_LAYOUT_COUNT;
    for (int i = 0; i < n; ++i)
        e.layout[i] = row->v[i];
    if (type == TYPVERB_IG)
        e.layout[TV_EX_HT] = e.subtype == 1 ? 50.0 : 40.0;
    // The spacing matters only from two rows on. With 10.9, IW subtype 2, one row passes and two
    // rows are refused because their spacing is 0; the layout is then cleared so that no
    // half-usable values remain.
    const bool coincide = rows > 1 && (e.layout[TV_PZ_HT] <= 0.0 || (type != TYPVERB_IS && e.layout[TV_PZ_NT] <= 0.0));
    if (coincide) {
        for (double &v : e.layout)
            v = 0.0;
        return 1;
    }
    return 0;
}

// --- Gauges ----------------------------------------------------------------

double Round_Typverb_Gauge(double c)
{
    // Adding 5/9 instead of one half rounds up from a fraction of about 0.444: 108.45 gives 109,
    // 108.44 gives 108. Working on the absolute value makes negative gauges round as the mirror
    // image.
    double w = std::floor(std::fabs(c) + 5.0 / 9.0);
    return c < 0.0 ? -w : w;
}

TypverbProfiles::TypverbProfiles()
{
    // Opens a span on the profile library that the destructor closes, so the object's lifetime
    // bounds the lookups made through it.
    Begin_Profil_Library_Span();
}

TypverbProfiles::~TypverbProfiles()
{
    End_Profil_Library_Span();
}

// Looks each name up in the library once and remembers the result, including a failed lookup, so
// that a missing profile is not searched for again.
const TypverbProfiles::Slot &TypverbProfiles::slot(const char *name)
{
    char key[PROFILE_NAME_SIZE];
    std::snprintf(key, sizeof key, "%s", name ? name : "");
    for (const Slot &s : slots)
        if (std::strcmp(s.name, key) == 0)
            return s;
    Slot &s = slots.emplace_back();
    std::memcpy(s.name, key, sizeof s.name);
    s.found = Fill_Library_Profile(&s.profile, key);
    return s;
}

const SteelProfile &TypverbProfiles::Filled(const char *name)
{
    // Gives the slot's profile even when the library did not have the name; callers that must know
    // the difference use Find.
    return slot(name).profile;
}

const SteelProfile *TypverbProfiles::Find(const char *name)
{
    const Slot &s = slot(name);
    return s.found ? &s.profile : nullptr;
}

// Needs the entry's cleat name and layout to be set beforehand. Returns 0 when the gauge cannot be
// formed, which the caller takes as failure.
double Calc_Typverb_Exact_Gauge(const TypverbEntry *entry, int type, TypverbProfiles *profiles)
{
    if (!entry || !profiles || (type != TYPVERB_IW && type != TYPVERB_IG))
        return 0.0;
    const TypverbEntry &e = *entry;
    char name[sizeof e.profile];
    std::snprintf(name, sizeof name, "%s", e.profile);
    Normalize_Profile_Name(name);
    const SteelProfile *beam = profiles->Find(name);
    if (!beam)
        return 0.0;
    // The cleat's leg on the main beam, as the conversion takes it; the
    // large-gap cleat of IG subtype 2 is not in the library and is built
    // there with a 90 mm leg.
    double leg;
    if (const SteelProfile *cleat = profiles->Find(e.cleat))
        leg = 2.0 * cleat->b_fo;
    else if (type == TYPVERB_IG && e.subtype == 2)
        leg = 180.0;
    else
        return 0.0;
    // Both legs and the web between them, less the edge distance on either side. For IG subtype 2
    // and a web of 8.6 mm: 180 + 8.6 - 2 * 40 = 108.6, which rounds to 109.
    return leg + beam->t_w - 2.0 * e.layout[TV_EX_HT];
}

int Calc_Typverb_Entry_Gauge(TypverbEntry *entry, int type, TypverbProfiles *profiles)
{
    if (!entry)
        return 0;
    // Without a cache from the caller a local one serves this single call; callers working through
    // many entries save repeated lookups by passing their own.
    if (!profiles) {
        TypverbProfiles own;
        return Calc_Typverb_Entry_Gauge(entry, type, &own);
    }
    TypverbEntry &e = *entry;
    // An end plate's gauge is chosen by the user and not calculated, and the gap is the plate's
    // thickness.
    if (type == TYPVERB_IS) {
        e.dim1 = e.chosen;
        e.gap = e.plate_t;
        return 0;
    }
    if (type != TYPVERB_IW && type != TYPVERB_IG)
        return 0;
    if (type == TYPVERB_IW)
        e.gap = 10.0;
    const double exact = Calc_Typverb_Exact_Gauge(&e, type, profiles);
    if (exact == 0.0)
        return 1;
    const double w = Round_Typverb_Gauge(exact);
    if (type == TYPVERB_IW) {
        // Compared before dim1 is overwritten: for IW the catalogue states a gauge, and 1 reports
        // that it differs from the calculated one. The calculated value is stored either way, so a
        // second call would agree.
        const bool agrees = std::fabs(w - e.dim1) <= 0.1;
        e.dim1 = w;
        return agrees ? 0 : 1;
    }
    // For IG the reader cleared dim1 after taking the rows from it, so there is no stated gauge to
    // compare with.
    e.dim1 = w;
    e.gap = e.subtype == 1 ? 100.0 : 150.0;
    return 0;
}

// Only IS and IK have a dimension the user chooses; for other types the result is false and range
// stays untouched.
bool Typverb_Chosen_Range(int type, TypverbChosenRange *range)
{
    if (type == TYPVERB_IS) {
        *range = {"w", TYPVERB_GAUGE_MIN, TYPVERB_GAUGE_MAX};
        return true;
    }
    if (type == TYPVERB_IK) {
        *range = {"a", TYPVERB_NOTCH_A_MIN, TYPVERB_NOTCH_A_MAX};
        return true;
    }
    return false;
}

int Check_Typverb_Chosen_Dimension(int type, double chosen, char *reason, size_t size)
{
    TypverbChosenRange range{};
    // A type without a chosen dimension passes with any value. The reason is written only on
    // refusal, and only when the caller supplies a buffer.
    if (!Typverb_Chosen_Range(type, &range))
        return 0;
    const char *name = type == TYPVERB_IS ? "Schraubenabstand w" : "Ausklinkungslänge a";
    const double low = range.low, high = range.high;
    // The page's values are whole millimetres: only rounding is let through.
    if (chosen >= low - 0.001 && chosen <= high + 0.001)
        return 0;
    if (reason && size > 0)
        std::snprintf(reason, size, "%s = %.1lf mm außerhalb des Bereichs von %.0lf bis %.0lf mm", name, chosen, low,
                      high);
    return 1;
}
