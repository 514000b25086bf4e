// The saved-import store of the imported sections.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/qimport/qimpstore.h"

#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "kvixextr/qimport/qimport.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const char SRC[] = "qimpstore";
static const char DEFAULT_SUFFIX[] = ".ZRC";
static char store_suffix[100] = ".ZRC";
static char store_name[1100];

enum { NAME_LENGTH = 24 };
static const unsigned char QUOTE_OPEN = 174, QUOTE_CLOSE = 175;

void Set_Qimport_Store_Suffix(const char *text)
{
    if (text)
        std::snprintf(store_suffix, sizeof store_suffix, "%s", text);
}

const char *Get_Qimport_Store_Name(int position)
{
    char tail[160];
    if (position >= 0)
        std::snprintf(tail, sizeof tail, "%d%s", position, store_suffix);
    else
        std::snprintf(tail, sizeof tail, "%s", store_suffix);
    if (!Compose_Qimport_File_Name(tail, store_name, (int)sizeof store_name))
        return nullptr;
    return store_name;
}

static void remove_file(const char *name)
{
    char path[1100];
    if (Stdio_Resolve_Path(name, path, sizeof path) == 1)
        (void)_unlink(path); // a store that cannot be removed is written over next time
}

static void save_failed_box(void)
{
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:");
    Fill_Message("Die aus 7K-VANO importierten");
    Fill_Message("Querschnitte können nicht");
    Fill_Message("gesichert werden!");
    (void)Draw_Message(); // the box has only its OK
}

WriteResult Save_Qimport_Sections(int position)
{
    const char *name = Get_Qimport_Store_Name(position);
    if (!name) {
        save_failed_box();
        return WRITE_FAILED;
    }
    if (Count_Qimport_Sections() == 0) {
        remove_file(name);
        return WRITE_OK;
    }
    FileReplace r;
    FILE *f = Replace_File_Open(&r, name);
    if (!f) {
        save_failed_box();
        return WRITE_FAILED;
    }
    int ok = std::fputs("TALVO-VANO-ConversionFile V.1\n", f) >= 0;
    int k = 1;
    for (QimportSection *s = Get_Qimport_Section_By_Index(1); ok && s; s = s->next, ++k) {
        char padded[NAME_LENGTH + 1];
        std::snprintf(padded, sizeof padded, "%-24.24s", s->name);
        // A name that could not be read back exactly is not saved.
        ok = Check_Qimport_Name_Bytes(padded, NAME_LENGTH);
        const int size = s->text && s->size > 0 ? s->size : 0;
        ok = ok && std::fprintf(f, "\n@SYNC%d@\n%d %d «%s»", k, s->kind, size, padded) > 0;
        if (ok && size > 1)
            ok = std::fwrite(s->text, 1, (size_t)size - 1, f) == (size_t)size - 1;
        ok = ok && std::fputc('\n', f) != EOF;
    }
    if (Replace_File_Commit(&r, ok) != WRITE_OK) {
        save_failed_box();
        return WRITE_FAILED;
    }
    return WRITE_OK;
}

// One section of the store as found in its bytes.
struct StoredSection {
    int kind, size;
    char name[NAME_LENGTH + 1];
    size_t text_at; // offset of the size - 1 bytes of the text
};

// A reader over the store's bytes with the stream routines' rules.
struct StoreScan {
    const std::string &bytes;
    size_t at;
};

// The next line from the position on (the rest of the current line first)
// that begins with the keyword; the position then stands behind that line.
static int find_keyword_line(StoreScan *s, const char *keyword)
{
    const size_t n = std::strlen(keyword);
    while (s->at < s->bytes.size()) {
        size_t end = s->bytes.find('\n', s->at);
        if (end == std::string::npos)
            end = s->bytes.size();
        const int hit = end - s->at >= n && s->bytes.compare(s->at, n, keyword) == 0;
        s->at = end < s->bytes.size() ? end + 1 : end;
        if (hit)
            return 1;
    }
    return 0;
}

static int read_int(StoreScan *s, int *value)
{
    while (s->at < s->bytes.size() && std::isspace((unsigned char)s->bytes[s->at]))
        ++s->at;
    const char *start = s->bytes.c_str() + s->at;
    char *end = nullptr;
    const long v = std::strtol(start, &end, 10);
    if (end == start || v < -2147483647L || v > 2147483647L)
        return 0;
    s->at += (size_t)(end - start);
    *value = (int)v;
    return 1;
}

// The quoted name: blanks, tabs and line breaks skipped, then «...».
static int read_name(StoreScan *s, char *name)
{
    while (s->at < s->bytes.size() && std::strchr(" \t\r\n", s->bytes[s->at]))
        ++s->at;
    if (s->at >= s->bytes.size() || (unsigned char)s->bytes[s->at] != QUOTE_OPEN)
        return 0;
    const size_t close = s->bytes.find((char)QUOTE_CLOSE, s->at + 1);
    if (close == std::string::npos || close - s->at - 1 != NAME_LENGTH)
        return 0;
    std::memcpy(name, s->bytes.data() + s->at + 1, NAME_LENGTH);
    name[NAME_LENGTH] = '\0';
    s->at = close + 1;
    return Check_Qimport_Name_Bytes(name, NAME_LENGTH);
}

// Every section of the store, checked whole: 1, or 0 when it is damaged.
static int scan_store(const std::string &bytes, std::vector<StoredSection> *out)
{
    StoreScan s{bytes, 0};
    for (int k = 1;; ++k) {
        char key[32];
        std::snprintf(key, sizeof key, "@SYNC%d@", k);
        const size_t before = s.at;
        if (!find_keyword_line(&s, key)) {
            s.at = before;
            break;
        }
        StoredSection st{};
        if (!read_int(&s, &st.kind) || !read_int(&s, &st.size) || !read_name(&s, st.name))
            return 0;
        if (st.kind < 0 || st.kind > 2 || st.size < 0 || st.size > QIMPORT_TEXT_MAX)
            return 0;
        st.text_at = s.at;
        if (st.size > 0 && (size_t)st.size - 1 > bytes.size() - s.at)
            return 0; // the text is cut short
        s.at += st.size > 0 ? (size_t)st.size - 1 : 0;
        out->push_back(st);
    }
    // A marker left over after the last section read means a lost one.
    return find_keyword_line(&s, "@SYNC") ? 0 : 1;
}

// The whole file into bytes: 1; 0 when it cannot be read or is too large.
static int read_file(FILE *f, std::string *bytes)
{
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        bytes->append(buf, n);
        if (bytes->size() > (size_t)QIMPORT_TEXT_MAX * 4)
            return 0;
    }
    return !std::ferror(f);
}

static void free_texts(std::vector<char *> *texts)
{
    for (char *t : *texts)
        Free_Block(SRC, __LINE__, "QimportSection text", t);
    texts->clear();
}

int Load_Qimport_Sections(int position)
{
    const char *name = Get_Qimport_Store_Name(position);
    FILE *f = name ? Stdio_Fopen(name, "rb") : nullptr;
    std::vector<StoredSection> found;
    std::string bytes;
    if (f) {
        const int ok = read_file(f, &bytes) && scan_store(bytes, &found);
        std::fclose(f);
        if (!ok)
            return QIMPORT_LOAD_DAMAGED;
    }
    std::vector<char *> texts;
    for (const StoredSection &st : found) {
        char *t = nullptr;
        if (st.size > 0) {
            t = static_cast<char *>(Alloc_Block(SRC, __LINE__, "QimportSection text", (size_t)st.size));
            if (!t) {
                free_texts(&texts);
                return QIMPORT_LOAD_DAMAGED;
            }
            std::memcpy(t, bytes.data() + st.text_at, (size_t)st.size - 1);
            t[st.size - 1] = '\0';
        }
        texts.push_back(t);
    }
    while (QimportSection *s = Get_Qimport_Section_By_Index(1))
        Free_Qimport_Section(s);
    for (size_t i = 0; i < found.size(); ++i) {
        QimportSection *s = New_Qimport_Section();
        if (!s) {
            for (size_t j = i; j < texts.size(); ++j)
                Free_Block(SRC, __LINE__, "QimportSection text", texts[j]);
            return QIMPORT_LOAD_DAMAGED;
        }
        s->kind = found[i].kind;
        s->size = texts[i] ? found[i].size : 0;
        std::memcpy(s->name, found[i].name, NAME_LENGTH + 1);
        s->text = texts[i];
    }
    return QIMPORT_LOAD_OK;
}

void Reset_Qimport_Store_State(void)
{
    std::snprintf(store_suffix, sizeof store_suffix, "%s", DEFAULT_SUFFIX);
}
