// Parameter lists and the object header line of the host's export blocks.
#include "vyrlib/vyrparam.h"

#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "vyrlib/vyrexport.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtxb.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps two kinds of record that pass through export files: an object header line with an optional
// comment text, and a list of three growable tables for ints, doubles and texts. The writers print
// plain text in exactly the order in which the readers scan it, so a change to one side needs the
// same change to the other. List functions that change sizes go through one resize step, which
// keeps each count equal to its table's length. Both records own their texts and must be
// initialised before first use and freed afterwards, because setters release what they replace.
static const char PARAM_SRC[] = "vyrlib/vyrparam";
enum { HEADER_NAME_SIZE = 200, HEADER_REST_SIZE = 200 };

// Null comes back both for a null text and when memory runs out, so callers that must tell the two
// apart test the text first.
static char *copy_text(const char *text)
{
    return text ? Strdup_Block(PARAM_SRC, __LINE__, "text", text) : nullptr;
}

static void free_text(char *text)
{
    if (text)
        Free_Block(PARAM_SRC, __LINE__, "text", text);
}

// Overwrites the pointers without freeing them: for a fresh object, or for one whose texts were
// already released.
int Init_Export_Object_Header(VYRExportObject *obj)
{
    if (!obj)
        return 0;
    obj->type = 0;
    obj->id = 0;
    obj->value = 0;
    obj->name = nullptr;
    obj->comment = nullptr;
    return 1;
}

// The old name is freed before the new one is copied, so the object must be initialised and name
// must not point to the object's own name. When the copy fails, the numbers are already changed
// and the name is null. The comment is left alone.
int Set_Export_Object_Header(int type, int id, int value, const char *name, VYRExportObject *obj)
{
    if (!obj)
        return 0;
    obj->type = type;
    obj->id = id;
    obj->value = value;
    free_text(obj->name);
    obj->name = nullptr;
    if (name) {
        obj->name = copy_text(name);
        if (!obj->name)
            return 0;
    }
    return 1;
}

// The two texts have different release functions: the name came from copy_text, the comment from
// the text module. The pointers keep their old values, so the object must be initialised or read
// anew before further use.
void Free_Export_Object_Header(VYRExportObject *obj)
{
    if (!obj)
        return;
    free_text(obj->name);
    Free_Text(obj->comment);
}

// Takes over the pointer instead of copying it: the object later releases it with Free_Text, so
// the caller must not free it and must not pass the comment already stored here. Null removes the
// comment.
int Set_Export_Object_Comment(char *text, VYRExportObject *obj)
{
    if (!obj)
        return 0;
    Free_Text(obj->comment);
    obj->comment = text;
    return 1;
}

WriteResult Write_Export_Object_Header(FILE *fp, const VYRExportObject *obj)
{
    if (!fp || !obj)
        return WRITE_FAILED;
    // The last number tells the reader whether a comment block follows. The type goes out as its
    // 32 bits, so -1 is written as 0xffffffff, and the reader turns that back into -1.
    if (fprintf(fp, "0x%x %d «%s» %d %d\n", (unsigned)obj->type, obj->id, obj->name ? obj->name : "", obj->value,
                obj->comment ? 1 : 0) < 0)
        return WRITE_FAILED;
    if (obj->comment) {
        Write_TXB_Text(fp, obj->comment);
        if (fprintf(fp, "%s\n", "#EOC") < 0)
            return WRITE_FAILED;
    }
    // Also catches a failure inside Write_TXB_Text, whose result is not looked at above.
    return Write_Ok_If(!ferror(fp));
}

// One integer (decimal, 0x hexadecimal or 0 octal) at *p, skipping blanks;
// *p moves behind it. 0 when there is none, -1 when it lies outside
// [lo, hi], else 1.
static int scan_int(const char **p, long long lo, long long hi, long long *v)
{
    char *end = nullptr;
    errno = 0;
    // Overflow shows only in errno, which strtoll leaves alone on success; hence the reset to 0
    // before the call.
    const long long x = strtoll(*p, &end, 0);
    if (end == *p)
        return 0;
    *p = end;
    // *p has already moved here, so a caller can tell a number out of range (-1, pointer behind
    // it) from no number at all (0, pointer unchanged).
    if (errno == ERANGE || x < lo || x > hi)
        return -1;
    *v = x;
    return 1;
}

// Refuses a header line whose field holds a value that the object cannot
// hold, naming the line and the field.
static ReadResult refuse_header(const char *type, const char *id, const char *name, const char *rest, const char *field)
{
    // The message puts its own blank before the rest and a quote after it, so leading blanks and
    // the line end are cut off.
    while (*rest == ' ' || *rest == '\t')
        rest++;
    char shown[HEADER_REST_SIZE];
    std::snprintf(shown, sizeof shown, "%s", rest);
    shown[std::strcspn(shown, "\r\n")] = '\0';
    PrintMessage("Exportobjekt beschädigt: Kopfzeile \"%s %s «%s» %s\",\n%s ist nicht zulässig.\n"
                 "Die Datei wird nicht gelesen.",
                 type, id, name, shown, field);
    return READ_FAILED;
}

// For a value found unacceptable after the header was read: the line is rebuilt from the object's
// fields, since its text is gone by then. The result is READ_FAILED in every case, so a caller can
// return it directly.
ReadResult Refuse_Export_Object_Field(const VYRExportObject *obj, const char *field)
{
    char type[16] = "", id[16] = "", rest[32] = "";
    if (obj) {
        std::snprintf(type, sizeof type, "0x%x", (unsigned)obj->type);
        std::snprintf(id, sizeof id, "%d", obj->id);
        std::snprintf(rest, sizeof rest, "%d %d", obj->value, obj->comment ? 1 : 0);
    }
    return refuse_header(type, id, obj && obj->name ? obj->name : "", rest, field ? field : "");
}

// Gives 1 for a number, 0 for none and -1 for one outside int; *value changes only with 1. The
// word stays with the caller, for instance for a message. Its size of 32 matches the 31 characters
// of the scan plus the terminator.
int Read_Export_Int_Word(FILE *fp, int *value, char (&word)[32])
{
    word[0] = '\0';
    if (!fp || !value || fscanf(fp, " %31[-+0-9]", word) != 1)
        return 0;
    char *end = nullptr;
    errno = 0;
    // Base 10 is fixed, so "010" is 10, not 8. A word such as "1-2" passes the scan set, but
    // conversion stops at the minus sign and the result is 0.
    const long long v = strtoll(word, &end, 10);
    if (end == word || *end)
        return 0;
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return -1;
    *value = (int)v;
    return 1;
}

// Overwrites name and comment without freeing them, so an object in use must be freed first.
// Broken syntax fails silently, while a well-formed number out of range is reported through
// refuse_header. Type, number and value are stored only once all fields have passed.
ReadResult Read_Export_Object_Header(FILE *fp, VYRExportObject *obj)
{
    if (!fp || !obj)
        return READ_FAILED;
    obj->type = obj->id = obj->value = 0;
    obj->name = nullptr;
    obj->comment = nullptr;
    char type_text[32], id_text[32];
    if (fscanf(fp, " %31[-+0-9a-fA-FxX]", type_text) != 1 || fscanf(fp, " %31[-+0-9]", id_text) != 1)
        return READ_FAILED;
    char name[HEADER_NAME_SIZE];
    // An unreadable name counts as an empty one and does not fail the header.
    if (Read_Delimited_String(fp, name, (int)sizeof name, Quote_Open_Char, Quote_Close_Char) < 0)
        name[0] = '\0';
    char rest[HEADER_REST_SIZE];
    if (Read_Line(fp, rest, (int)sizeof rest) <= 0)
        rest[0] = '\0';
    // The type is written in hexadecimal of its 32 bits, so 0x80000000 and
    // above stand for the negative types.
    long long type = 0, id = 0, value = 0, flag = 0;
    const char *p = type_text;
    // If characters are left over or nothing was converted, the field is not a number and the read
    // just fails. Otherwise the whole word was a number outside the range, which is worth a
    // message.
    if (scan_int(&p, INT_MIN, UINT_MAX, &type) != 1 || *p)
        return *p || p == type_text ? READ_FAILED : refuse_header(type_text, id_text, name, rest, "Der Typ");
    p = id_text;
    if (scan_int(&p, INT_MIN, INT_MAX, &id) != 1 || *p)
        return *p || p == id_text ? READ_FAILED : refuse_header(type_text, id_text, name, rest, "Die Nummer");
    // Value and comment flag; missing ones are 0.
    p = rest;
    int found = scan_int(&p, INT_MIN, INT_MAX, &value);
    if (found < 0)
        return refuse_header(type_text, id_text, name, rest, "Der Wert");
    // The flag is looked for only behind a value. A rest of "5 1" gives value 5 and a comment, "5"
    // gives value 5 and none, and an empty rest leaves both 0.
    if (found > 0 && scan_int(&p, 0, 1, &flag) < 0)
        return refuse_header(type_text, id_text, name, rest, "Die Kommentarkennung (nur 0 oder 1)");
    // The mask brings 0xFFFFFFFF, read as 4294967295, back to the 32 bits of -1.
    obj->type = (int)(unsigned)(type & 0xFFFFFFFFLL);
    obj->id = (int)id;
    obj->value = (int)value;
    // Even an empty name is copied, so after READ_OK the name is never null.
    obj->name = copy_text(name);
    if (!obj->name)
        return READ_FAILED;
    // The writer ends the comment text with a #EOC line, so that line is looked for before the
    // next item is read.
    if (flag) {
        obj->comment = Read_TXB_Text(fp);
        Find_Keyword_Line(fp, "#EOC", 0);
    }
    return READ_OK;
}

int Init_Param_List(VYRParamList *list)
{
    if (!list)
        return 0;
    *list = VYRParamList{};
    return 1;
}

// Grows or shrinks one table of plain values; the added entries are zero.
template <typename T> static int resize_values(T **table, int *count, int n, const char *name)
{
    if (n == *count)
        return 1;
    // Size 0 is handled apart because a realloc to 0 bytes may return null, which would look like
    // a lack of memory.
    if (n == 0) {
        Free_Block(PARAM_SRC, __LINE__, name, *table);
        *table = nullptr;
        *count = 0;
        return 1;
    }
    // The result goes to its own pointer first: on failure the old table and its count stay valid
    // and can still be freed.
    T *grown = static_cast<T *>(Realloc_Block(PARAM_SRC, __LINE__, name, *table, sizeof(T) * (size_t)n));
    if (!grown)
        return 0;
    // For the text table the zero entries are null pointers, which later code can free or test.
    // When shrinking, the loop does not run.
    for (int k = *count; k < n; k++)
        grown[k] = T{};
    *table = grown;
    *count = n;
    return 1;
}

// Negative sizes count as 0. The tables are resized one after another, so a failure may leave the
// earlier ones at their new size; each count still matches its own table.
int Resize_Param_List(VYRParamList *list, int ni, int nd, int ns)
{
    if (!list)
        return 0;
    ni = ni < 0 ? 0 : ni;
    nd = nd < 0 ? 0 : nd;
    ns = ns < 0 ? 0 : ns;
    if (!resize_values(&list->ints, &list->ni, ni, "ints"))
        return 0;
    if (!resize_values(&list->doubles, &list->nd, nd, "doubles"))
        return 0;
    if (ns != list->ns) {
        // Texts beyond the new end must be freed while the table still holds their pointers. They
        // are set to null so that a failed resize leaves no dangling entries under the old count.
        for (int k = ns; k < list->ns; k++) {
            free_text(list->texts[k]);
            list->texts[k] = nullptr;
        }
        if (!resize_values(&list->texts, &list->ns, ns, "texts"))
            return 0;
    }
    return 1;
}

void Free_Param_List(VYRParamList *list)
{
    if (!list)
        return;
    for (int k = 0; k < list->ns; k++)
        free_text(list->texts[k]);
    Free_Block(PARAM_SRC, __LINE__, "ints", list->ints);
    Free_Block(PARAM_SRC, __LINE__, "doubles", list->doubles);
    Free_Block(PARAM_SRC, __LINE__, "texts", list->texts);
    *list = VYRParamList{};
}

// Keeps the three sizes and resets only the entries, unlike Free_Param_List, which gives up the
// tables as well.
void Clear_Param_List(VYRParamList *list)
{
    if (!list)
        return;
    for (int k = 0; k < list->ni; k++)
        list->ints[k] = 0;
    for (int k = 0; k < list->nd; k++)
        list->doubles[k] = 0.0;
    for (int k = 0; k < list->ns; k++) {
        free_text(list->texts[k]);
        list->texts[k] = nullptr;
    }
}

// A null source empties the target. After a failure the target has the source's sizes but perhaps
// only some of its texts; it can still be freed as usual.
int Copy_Param_List(VYRParamList *dst, const VYRParamList *src)
{
    if (!dst)
        return 0;
    if (!src)
        return Resize_Param_List(dst, 0, 0, 0);
    // Must come before the loops: copying a list onto itself would free each text before reading
    // it.
    if (dst == src)
        return 1;
    if (!Resize_Param_List(dst, src->ni, src->nd, src->ns))
        return 0;
    for (int k = 0; k < src->ni; k++)
        dst->ints[k] = src->ints[k];
    for (int k = 0; k < src->nd; k++)
        dst->doubles[k] = src->doubles[k];
    for (int k = 0; k < src->ns; k++) {
        free_text(dst->texts[k]);
        dst->texts[k] = nullptr;
        if (src->texts[k]) {
            dst->texts[k] = copy_text(src->texts[k]);
            if (!dst->texts[k])
                return 0;
        }
    }
    return 1;
}

// The counts a file claims against the stated limit and against the bytes
// left in it (ints and doubles at least two bytes each, a blank and a digit;
// texts their two quotes): a damaged count is refused before anything is
// allocated or read for it.
static bool counts_fit_file(FILE *fp, const int counts[3])
{
    static const char *const what[3] = {"Ganzzahlen", "Zahlen", "Texte"};
    // Checked before the sum below, which this limit keeps small. The counts must not be negative;
    // the caller has already set such ones to 0.
    for (int k = 0; k < 3; k++)
        if (counts[k] > PARAM_LIST_MAX_ENTRIES) {
            PrintMessage("Parameterliste beschädigt: %d %s angegeben, höchstens %d zulässig.\n"
                         "Die Datei wird nicht gelesen.",
                         counts[k], what[k], (int)PARAM_LIST_MAX_ENTRIES);
            return false;
        }
    const long left = Get_Stream_Bytes_Left(fp);
    // Counts of 3, 2 and 1 need at least 6 + 4 + 2 = 12 bytes, so with 10 bytes left the list is
    // refused. A negative number of bytes left skips the test.
    const long need = 2L * counts[0] + 2L * counts[1] + 2L * counts[2];
    if (left >= 0 && need > left) {
        PrintMessage("Parameterliste beschädigt: %d Ganzzahlen, %d Zahlen und %d Texte angegeben,\n"
                     "die restlichen %ld Bytes der Datei fassen sie nicht.\nDie Datei wird nicht gelesen.",
                     counts[0], counts[1], counts[2], left);
        return false;
    }
    return true;
}

// The list is overwritten without being freed, so it must own nothing on entry. A negative ni, nd
// or ns means that the file holds no count for that kind, and none of its values are read. After
// READ_FAILED the list may hold what was read so far and still has to be freed.
ReadResult Read_Param_List(FILE *fp, int ni, int nd, int ns, VYRParamList *list, int take_file_counts)
{
    if (!fp || !list)
        return READ_FAILED;
    *list = VYRParamList{};
    int args[3] = {ni, nd, ns};
    int counts[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        if (args[k] < 0)
            continue;
        if (fscanf(fp, " %d", &counts[k]) != 1)
            return READ_FAILED;
        if (counts[k] < 0)
            counts[k] = 0;
    }
    if (!counts_fit_file(fp, counts))
        return READ_FAILED;
    // Bit 0 of take_file_counts sizes the list by the file, otherwise the arguments do. With ni =
    // 2 and a file count of 3, the list gets 3 entries with the bit set and 2 without it.
    const int *sizes = (take_file_counts & 1) ? counts : args;
    if (!Resize_Param_List(list, sizes[0], sizes[1], sizes[2]))
        return READ_FAILED;
    for (int k = 0; k < counts[0]; k++) {
        int v = 0;
        char word[32];
        if (Read_Export_Int_Word(fp, &v, word) != 1) // none beyond an int: written back as read
            return READ_FAILED;
        // Surplus values are read but dropped, so that the stream still arrives at the next kind.
        // Entries the file does not fill stay 0, or null for texts.
        if (k < list->ni)
            list->ints[k] = v;
    }
    for (int k = 0; k < counts[1]; k++) {
        double v = 0.0;
        if (fscanf(fp, " %lf", &v) != 1)
            return READ_FAILED;
        if (k < list->nd)
            list->doubles[k] = v;
    }
    for (int k = 0; k < counts[2]; k++) {
        char text[100];
        (void)Read_Quoted_String(fp, text); // an absent quote gives the empty text
        if (k < list->ns) {
            list->texts[k] = copy_text(text);
            if (!list->texts[k])
                return READ_FAILED;
        }
    }
    return READ_OK;
}

// All three counts are written, even zeros, so reading the list back needs arguments of 0 or more
// for each kind.
WriteResult Write_Param_List(FILE *fp, const VYRParamList *list)
{
    if (!fp || !list)
        return WRITE_FAILED;
    // A missing table counts as empty, whatever its count says.
    int ni = list->ints ? list->ni : 0;
    int nd = list->doubles ? list->nd : 0;
    int ns = list->texts ? list->ns : 0;
    if (fprintf(fp, "%d %d %d\n", ni, nd, ns) < 0)
        return WRITE_FAILED;
    if (ni > 0) {
        for (int k = 0; k < ni; k++)
            if (fprintf(fp, " %d", list->ints[k]) < 0)
                return WRITE_FAILED;
        if (fputc('\n', fp) == EOF)
            return WRITE_FAILED;
    }
    if (nd > 0) {
        for (int k = 0; k < nd; k++)
            if (Host_Fprintf_Exact(fp, " %e", list->doubles[k]) < 0) // read back as written
                return WRITE_FAILED;
        if (fputc('\n', fp) == EOF)
            return WRITE_FAILED;
    }
    for (int k = 0; k < ns; k++) {
        // A null text is written as an empty one and so comes back as an empty string, not as
        // null.
        if (Write_Quoted_String(fp, list->texts[k] ? list->texts[k] : "") != IO_OK)
            return WRITE_FAILED;
        if (fputc('\n', fp) == EOF)
            return WRITE_FAILED;
    }
    return Write_Ok_If(!ferror(fp));
}

int Get_Param_Int(const VYRParamList *list, int i)
{
    if (!list || !list->ints || i < 0 || i >= list->ni)
        return 0;
    return list->ints[i];
}

double Get_Param_Double(const VYRParamList *list, int i)
{
    if (!list || !list->doubles || i < 0 || i >= list->nd)
        return 0.0;
    return list->doubles[i];
}

static const char empty_text[1] = "";

// An index outside the list gives the empty text, but an entry without a text gives null. The
// pointer belongs to the list and holds only until that text is replaced or freed.
const char *Get_Param_String(const VYRParamList *list, int i)
{
    if (!list || !list->texts || i < 0 || i >= list->ns)
        return empty_text;
    return list->texts[i];
}

int Has_Param_Values(const VYRParamList *list)
{
    if (!list)
        return 0;
    for (int k = 0; k < list->ni && list->ints; k++)
        if (list->ints[k] != 0)
            return 1;
    for (int k = 0; k < list->nd && list->doubles; k++)
        if (list->doubles[k] != 0.0)
            return 1;
    // Any stored text counts, even an empty one; only null entries count as unset.
    for (int k = 0; k < list->ns && list->texts; k++)
        if (list->texts[k])
            return 1;
    return 0;
}

// Defaults stand in for entries beyond the list's end, not for stored zeros: a list of 0, 5 read
// with four defaults of 9 gives 0, 5, 9, 9. A null output array skips that kind. Texts are handed
// out as pointers into the list or the defaults, not as copies.
int Get_Param_Values(const VYRParamList *list, int *ints, const int *def_ints, int n_ints, double *doubles,
                     const double *def_doubles, int n_doubles, const char **texts, const char *const *def_texts,
                     int n_texts)
{
    if (!list)
        return 0;
    for (int k = 0; ints && k < n_ints; k++)
        ints[k] = (k < list->ni && list->ints) ? list->ints[k] : def_ints ? def_ints[k] : 0;
    for (int k = 0; doubles && k < n_doubles; k++)
        doubles[k] = (k < list->nd && list->doubles) ? list->doubles[k] : def_doubles ? def_doubles[k] : 0.0;
    for (int k = 0; texts && k < n_texts; k++)
        texts[k] = (k < list->ns && list->texts) ? list->texts[k] : def_texts ? def_texts[k] : empty_text;
    return 1;
}

// Size a table needs for n stores through the destination map.
static int needed_size(int n, const int *dst)
{
    if (!dst)
        return n;
    int need = 0;
    // The highest destination decides and negative ones add nothing: 4, -1, 2 needs 5 entries.
    for (int k = 0; k < n; k++)
        if (dst[k] + 1 > need)
            need = dst[k] + 1;
    return need;
}

static int max_int(int a, int b) { return a > b ? a : b; }

// Entry k goes from position src[k] to position dst[k]; a null map stands for k itself. With ints
// 10, 20, 30, sources 2, 0 and destinations 4, 1, entry 4 becomes 30 and entry 1 becomes 10.
int Set_Param_Values(VYRParamList *list, const int *ints, const int *int_src, int n_ints, const int *int_dst,
                     const double *doubles, const int *dbl_src, int n_doubles, const int *dbl_dst,
                     const char *const *texts, const int *txt_src, int n_texts, const int *txt_dst)
{
    if (!list)
        return 0;
    n_ints = max_int(n_ints, 0);
    n_doubles = max_int(n_doubles, 0);
    n_texts = max_int(n_texts, 0);
    // All growth happens before the stores, which do not check the upper end themselves. Taking
    // the larger size means that a list never shrinks here.
    if (!Resize_Param_List(list, max_int(list->ni, needed_size(n_ints, int_dst)),
                           max_int(list->nd, needed_size(n_doubles, dbl_dst)),
                           max_int(list->ns, needed_size(n_texts, txt_dst))))
        return 0;
    for (int k = 0; ints && k < n_ints; k++) {
        int d = int_dst ? int_dst[k] : k, s = int_src ? int_src[k] : k;
        // A negative source or destination leaves the stored number as it was.
        if (d >= 0 && s >= 0)
            list->ints[d] = ints[s];
    }
    for (int k = 0; doubles && k < n_doubles; k++) {
        int d = dbl_dst ? dbl_dst[k] : k, s = dbl_src ? dbl_src[k] : k;
        if (d >= 0 && s >= 0)
            list->doubles[d] = doubles[s];
    }
    int ok = 1;
    for (int k = 0; texts && k < n_texts; k++) {
        int d = txt_dst ? txt_dst[k] : k, s = txt_src ? txt_src[k] : k;
        if (d < 0)
            continue;
        // Unlike the numbers, a text with a negative or null source is removed from its
        // destination. Freeing first also covers a destination named twice, where the last text
        // stays.
        free_text(list->texts[d]);
        list->texts[d] = nullptr;
        if (s >= 0 && texts[s]) {
            list->texts[d] = copy_text(texts[s]);
            // A failed copy leaves this entry null and the loop goes on, so the remaining texts
            // are still stored although the result is 0.
            if (!list->texts[d])
                ok = 0;
        }
    }
    return ok;
}
