// Profile database of the profile manager: record reader, search by name and
// alias, lookup cache, the common profile entry and the shear areas.
#include "kvixextr/profil/profildb.h"

#include "host/consts.h"
#include "kvixextr/profil/profilman.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace {

const char SRC[] = "profildb";
const char LETTERS[] = "DUTLRKZEFO";
const char NO_ALIAS_NAME[] = "neues Profil   ";

ProfilDataRecord *cache_head;
ProfilDataRecord *cache_tail;
ProfilLibraryEntry library_entry;

int Lower(int c)
{
    c &= 0xFF;
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

int Upper(int c)
{
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

int Letter_Code(int letter)
{
    const char *p = letter ? std::strchr(LETTERS, letter) : nullptr;
    return p ? (int)(p - LETTERS) : -1;
}

int Text_Equal(const char *text, const char *key)
{
    return text && key && Stricmp_Ascii(text, key) == 0;
}

char *Dup_Text(const unsigned char *bytes, int n)
{
    char *text = (char *)Alloc_Block(SRC, __LINE__, "profildata text", (size_t)n + 1);
    if (text) {
        std::memcpy(text, bytes, (size_t)n);
        text[n] = 0;
    }
    return text;
}

// Reads the record at byte offset pos; 1 on success.
ReadResult Read_Record_At(FILE *file, long pos, ProfilDataRecord *rec)
{
    if (std::fseek(file, pos, SEEK_SET) != 0)
        return READ_FAILED;
    return Read_ProfilData_Record(file, rec);
}

} // namespace

// What tells the library file read last (it is another file or it has
// changed when one of them differs), and the answers for the names looked up
// in it so far: the first record of the name, or none. The first few names are
// looked for in the file itself, each read only up to its first record (a run
// that needs a profile or two reads little); a run that asks for more names
// reads the file once whole and indexes the first record of every name.
struct LibraryIndex {
    struct Answer {
        bool found = false;
        ProfilRecord record;
    };
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    std::unordered_map<std::string, Answer> first;
    int scans = 0;                  // names looked for in the file itself
    bool indexed = false;           // bytes and names hold the whole file
    std::vector<unsigned char> bytes; // its whole records
    std::unordered_map<std::string, size_t> names; // first record of each name
};
static LibraryIndex library_index;

// Spans of lookups that trust one check of the library file: open spans, and
// whether a lookup of the outermost open span has checked the file.
static int check_spans = 0;
static bool checked_in_span = false;

// The index stands for the file of these attributes.
static bool index_stands_for(const struct stat &st)
{
    const LibraryIndex &x = library_index;
    return x.valid && x.device == st.st_dev && x.inode == st.st_ino && x.size == st.st_size &&
           x.modified.tv_sec == st.st_mtim.tv_sec && x.modified.tv_nsec == st.st_mtim.tv_nsec;
}

// Makes the index that of the open library file: the answers are forgotten
// when the file is another or has changed. False when the file cannot be told.
static bool index_library(FILE *file)
{
    struct stat st;
    if (fstat(fileno(file), &st) != 0) {
        library_index = LibraryIndex{};
        return false;
    }
    if (index_stands_for(st))
        return true;
    LibraryIndex &x = library_index;
    x = LibraryIndex{};
    x.device = st.st_dev;
    x.inode = st.st_ino;
    x.size = st.st_size;
    x.modified = st.st_mtim;
    x.valid = true;
    return true;
}

// The name of the record raw as the lookups key it: cut at its first blank
// or NUL (at most 15 characters), in capitals.
static void record_key(const unsigned char *raw, char name[PROFIL_NAME_SIZE])
{
    Cut_Record_Name(raw, name);
    for (char *c = name; *c; c++)
        *c = (char)Upper(*c);
}

// The names looked for in the library file itself before it is read whole.
static const int LIBRARY_SCANS = 4;

// The first record of key in the open library file (read from its start,
// whole records only, up to that record); false when none.
static bool scan_library(FILE *file, const char *key, ProfilRecord *record)
{
    unsigned char chunk[PROFIL_RECORD_SIZE * 64];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) >= PROFIL_RECORD_SIZE) {
        for (size_t i = 0; i + PROFIL_RECORD_SIZE <= got; i += PROFIL_RECORD_SIZE) {
            char name[PROFIL_NAME_SIZE];
            record_key(chunk + i, name);
            if (std::strcmp(name, key) == 0) {
                Decode_Profil_Record(chunk + i, record);
                return true;
            }
        }
        if (got < sizeof chunk)
            break;
    }
    return false;
}

// Reads the open library file whole (from its start) and indexes the first
// record of every name.
static void read_library_whole(FILE *file)
{
    LibraryIndex &x = library_index;
    x.bytes.resize(x.size > 0 ? (size_t)x.size : 0);
    const size_t got = x.bytes.empty() ? 0 : std::fread(x.bytes.data(), 1, x.bytes.size(), file);
    x.bytes.resize(got / PROFIL_RECORD_SIZE * PROFIL_RECORD_SIZE);
    for (size_t i = 0; i < x.bytes.size(); i += PROFIL_RECORD_SIZE) {
        char name[PROFIL_NAME_SIZE];
        record_key(x.bytes.data() + i, name);
        (void)x.names.emplace(name, i);
    }
    x.indexed = true;
}

// The answer for key (capitals) from the open library file, kept in the index.
static const LibraryIndex::Answer &first_record_named(FILE *file, const char *key)
{
    LibraryIndex &x = library_index;
    const auto [it, added] = x.first.try_emplace(key);
    if (!added)
        return it->second;
    LibraryIndex::Answer &answer = it->second;
    if (!x.indexed && x.scans < LIBRARY_SCANS) {
        x.scans++;
        answer.found = scan_library(file, key, &answer.record);
        return answer;
    }
    if (!x.indexed)
        read_library_whole(file);
    const auto name = x.names.find(key);
    if (name != x.names.end()) {
        answer.found = true;
        Decode_Profil_Record(x.bytes.data() + name->second, &answer.record);
    }
    return answer;
}

int Stricmp_Ascii(const char *a, const char *b)
{
    const unsigned char *p = (const unsigned char *)(a ? a : ""), *q = (const unsigned char *)(b ? b : "");
    for (;; p++, q++) {
        int x = Lower(*p), y = Lower(*q);
        if (x != y || x == 0)
            return x - y;
    }
}

ReadResult Read_ProfilData_Record(FILE *file, ProfilDataRecord *rec)
{
    unsigned char head[5], text[PROFILDATA_TEXT_SIZE], raw[4 * PROFILDATA_VALUE_COUNT];
    if (!file || !rec)
        return READ_FAILED;
    if (std::fread(head, 1, sizeof head, file) != sizeof head)
        return READ_FAILED;
    if (std::fread(text, 1, sizeof text, file) != sizeof text)
        return READ_FAILED;
    int n = head[0] & 0x0F, name_len = head[1], alias_len = head[2];
    if (n > 8 || name_len + alias_len > PROFILDATA_TEXT_SIZE)
        return READ_FAILED;
    int code = head[0] >> 4;
    if (code <= 9)
        rec->letter = LETTERS[code];
    rec->series = head[3];
    rec->flag_bit7 = (head[4] >> 7) & 1;
    rec->flag_bit6 = (head[4] >> 6) & 1;
    rec->flag_bits3_5 = (head[4] >> 3) & 7;
    rec->flag_bits0_2 = head[4] & 7;
    for (int i = 0; i < name_len + alias_len; i++) {
        unsigned x = (unsigned)text[i] << (8 - n);
        text[i] = (unsigned char)((x & 255) + (x >> 8));
    }
    Free_ProfilData_Texts(rec);
    if (alias_len)
        rec->alias = Dup_Text(text + name_len, alias_len);
    if (name_len)
        rec->name = Dup_Text(text, name_len);
    size_t got = std::fread(raw, 1, sizeof raw, file);
    for (int i = 0; i < PROFILDATA_VALUE_COUNT; i++) {
        if ((size_t)(4 * i + 4) > got) {
            rec->values[i] = 0;
            continue;
        }
        const unsigned char *p = raw + 4 * i;
        uint32_t u = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
        std::memcpy(&rec->values[i], &u, sizeof u);
    }
    rec->values[12] *= 0.1f;
    rec->values[13] *= 0.1f;
    if (rec->letter == 'Z')
        rec->values[1] = 2 * rec->values[1] - rec->values[2];
    return READ_OK;
}

void Free_ProfilData_Texts(ProfilDataRecord *rec)
{
    if (!rec)
        return;
    Free_Block(SRC, __LINE__, "profildata name", rec->name);
    Free_Block(SRC, __LINE__, "profildata alias", rec->alias);
    rec->name = rec->alias = nullptr;
}

void Free_ProfilData_Record(ProfilDataRecord *rec)
{
    if (!rec)
        return;
    Free_ProfilData_Texts(rec);
    Free_Block(SRC, __LINE__, "profildata record", rec);
}

ProfilDataRecord *Search_ProfilData_File(const char *key)
{
    if (!key)
        return nullptr;
    FILE *file = Open_Profil_Data_File("ProfilData.bin");
    if (!file)
        return nullptr;
    ProfilDataRecord *rec =
        (ProfilDataRecord *)Alloc_Zeroed_Block(SRC, __LINE__, "profildata record", 1, sizeof(ProfilDataRecord));
    if (!rec) {
        std::fclose(file);
        return nullptr;
    }
    long count = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        long size = std::ftell(file);
        count = size > 0 ? size / PROFILDATA_RECORD_SIZE : 0;
    }
    if (count > 0 && Read_Record_At(file, 0, rec)) {
        if (Text_Equal(rec->name, key)) {
            std::fclose(file);
            return rec;
        }
        // The last whole record; a trailing part record is never read.
        long p = (count - 1) * PROFILDATA_RECORD_SIZE;
        if (Read_Record_At(file, p, rec)) {
            if (Text_Equal(rec->name, key)) {
                std::fclose(file);
                return rec;
            }
            long lo = 0, hi = p / PROFILDATA_RECORD_SIZE, previous = 0;
            for (;;) {
                long middle = (lo + hi) / 2;
                if (middle == previous)
                    break;
                if (!Read_Record_At(file, middle * PROFILDATA_RECORD_SIZE, rec))
                    break;
                int order = Stricmp_Ascii(rec->name, key);
                if (order == 0) {
                    std::fclose(file);
                    return rec;
                }
                if (order < 0)
                    lo = middle;
                else
                    hi = middle;
                previous = middle;
            }
        }
        // Alias scan over the whole records, in file order.
        std::rewind(file);
        for (long i = 0; i < count; i++) {
            if (!Read_ProfilData_Record(file, rec))
                break;
            if (Text_Equal(rec->alias, key)) {
                std::fclose(file);
                return rec;
            }
        }
    }
    Free_ProfilData_Record(rec);
    std::fclose(file);
    return nullptr;
}

const ProfilDataRecord *Find_ProfilData_Record(const char *key)
{
    if (!key)
        return nullptr;
    for (ProfilDataRecord *r = cache_head; r; r = r->next)
        if (Text_Equal(r->name, key) || Text_Equal(r->alias, key))
            return r;
    ProfilDataRecord *rec = Search_ProfilData_File(key);
    if (!rec)
        return nullptr;
    rec->next = nullptr;
    if (cache_tail)
        cache_tail->next = rec;
    else
        cache_head = rec;
    cache_tail = rec;
    return rec;
}

void Clear_ProfilData_Cache(void)
{
    library_index = LibraryIndex{};
    while (cache_head) {
        ProfilDataRecord *next = cache_head->next;
        Free_ProfilData_Record(cache_head);
        cache_head = next;
    }
    cache_tail = nullptr;
}

int Copy_ProfilData_Values(const char *key, ProfilLibraryEntry *entry)
{
    const ProfilDataRecord *rec = Find_ProfilData_Record(key);
    if (!rec || !entry)
        return 0;
    entry->code = (char)rec->letter;
    for (int i = 0; i < 9; i++)
        entry->values[i] = rec->values[i];
    for (int i = 9; i < PROFIL_ENTRY_VALUE_COUNT; i++)
        entry->values[i] = rec->values[i + 1];
    // An alias longer than the field keeps its first 18 characters.
    const char *name = rec->alias ? rec->alias : NO_ALIAS_NAME;
    std::strncpy(entry->name, name, sizeof entry->name - 1);
    entry->name[sizeof entry->name - 1] = 0;
    return 1;
}


const ProfilLibraryEntry *Read_Profil_Record_By_Name(const char *name)
{
    if (!name)
        return nullptr;
    if (Check_Profile_Manager_Active())
        return Copy_ProfilData_Values(name, &library_entry) ? &library_entry : nullptr;

    char key[16];
    std::snprintf(key, sizeof key, "%s", Trim_Blanks(name));
    int len = (int)std::strlen(key);
    if (len == 0)
        return nullptr;
    for (int i = 0; i < len; i++)
        key[i] = (char)Upper(key[i]);
    // A record matches when its name (up to its first blank or NUL) equals the
    // key: a key that is only the beginning of a longer name matches nothing.
    // The first record of the name in the file counts. The library file is
    // opened only when the index does not stand for it (the same file, device
    // and inode, of the same size and modification time) or the name has not
    // been asked for yet.
    // Within a span the first lookup's check stands for the rest.
    bool fresh = checked_in_span && library_index.valid;
    if (!fresh) {
        char path[1024];
        struct stat st;
        if (!Get_Profil_Data_File_Path("PROFIL", path, sizeof path) || stat(path, &st) != 0)
            return nullptr;
        fresh = index_stands_for(st);
    }
    const LibraryIndex::Answer *kept = nullptr;
    if (fresh) {
        const auto it = library_index.first.find(key);
        if (it != library_index.first.end())
            kept = &it->second;
    }
    if (!kept) {
        FILE *file = Open_Profil_Data_File("PROFIL");
        if (!file)
            return nullptr;
        if (!index_library(file)) {
            std::fclose(file);
            return nullptr;
        }
        kept = &first_record_named(file, key);
        std::fclose(file);
    }
    checked_in_span = check_spans > 0;
    const LibraryIndex::Answer &answer = *kept;
    if (!answer.found)
        return nullptr;
    const ProfilRecord &rec = answer.record;
    library_entry.code = rec.code[3];
    std::snprintf(library_entry.name, sizeof library_entry.name, "%s", Format_Padded_String(key, 15));
    for (int i = 0; i < PROFIL_ENTRY_VALUE_COUNT; i++)
        library_entry.values[i] = rec.values[i];
    return &library_entry;
}

void Begin_Profil_Library_Span(void)
{
    if (check_spans++ == 0)
        checked_in_span = false;
}

void End_Profil_Library_Span(void)
{
    if (check_spans > 0 && --check_spans == 0)
        checked_in_span = false;
}

int Calc_ProfilData_Shear_Areas(const ProfilDataRecord *rec, double *web_area, double *a_vy, double *a_vz)
{
    double web = 0, vy = 0, vz = 0;
    int known = 0;
    if (rec) {
        double h = rec->values[PDV_H], b = rec->values[PDV_B], tw = rec->values[PDV_TW];
        double tf = rec->values[PDV_TF], A = rec->values[PDV_A], r = rec->values[PDV_R];
        known = 1;
        switch (rec->series) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
        case 11: case 12: case 13: case 14: case 35: case 36: case 37: case 38: case 39:
        case 40: case 45: case 46: case 47: case 53: case 58:
            web = tw * (h - 2 * tf);
            vy = 2 * b * tf;
            vz = A - 2 * b * tf + (tw + 2 * r) * tf;
            break;
        case 15: case 16: case 17: case 18: case 34: case 54: case 55: case 59:
            web = tw * (h - 2 * tf);
            vy = 2 * b * tf;
            vz = A - 2 * b * tf + (tw + r) * tf;
            break;
        case 19: case 20: case 21: case 22: case 23: case 48: case 49: case 50:
            web = tw * (h - tf);
            vy = b * tf;
            vz = A - b * tf + (tw + 2 * r) * tf / 2;
            break;
        case 26: case 27: case 28: case 29: case 31: case 42: case 43:
            vy = A * b / (b + h);
            vz = A * h / (b + h);
            break;
        case 24: case 25: case 41: case 44:
            vy = vz = 2 * A / PI;
            break;
        case 32: case 33: case 51: case 52: case 60:
            vy = b * tf;
            vz = h * tf;
            break;
        case 30: case 56: case 57:
            break;
        default:
            known = 0;
        }
    }
    if (web_area)
        *web_area = web;
    if (a_vy)
        *a_vy = vy;
    if (a_vz)
        *a_vz = vz;
    return known;
}

void Map_ProfilData_To_Profil_Values(const float db[PROFILDATA_VALUE_COUNT], float v[PROFIL_VALUE_COUNT])
{
    for (int i = 0; i < 9; i++)
        v[i] = db[i];
    for (int i = 9; i < 24; i++)
        v[i] = db[i + 1];
    v[24] = db[25];
    v[25] = db[26];
    v[26] = db[27];
    v[27] = db[29];
    v[28] = 0;
    for (int i = 29; i < 34; i++)
        v[i] = db[i + 1];
    v[34] = 0;
    for (int i = 24; i < 34; i++)
        if (v[i] < 0)
            v[i] = 0;
}

void Map_Profil_To_ProfilData_Values(const float v[PROFIL_VALUE_COUNT], float db[PROFILDATA_VALUE_COUNT])
{
    for (int i = 0; i < PROFILDATA_VALUE_COUNT; i++)
        db[i] = 0;
    for (int i = 0; i < 9; i++)
        db[i] = v[i];
    for (int i = 9; i < 27; i++)
        db[i + 1] = v[i];
    db[29] = v[27];
    for (int i = 29; i < 34; i++)
        db[i + 1] = v[i];
    db[12] = v[11] * 10.0f;
    db[13] = v[12] * 10.0f;
}

int Encode_ProfilData_Record(int letter, int series, int rotation, const char *name, const char *alias,
                             const float stored[PROFILDATA_VALUE_COUNT], unsigned char out[PROFILDATA_RECORD_SIZE])
{
    int code = Letter_Code(letter);
    size_t name_len = name ? std::strlen(name) : 0, alias_len = alias ? std::strlen(alias) : 0;
    if (code < 0 || rotation < 0 || rotation > 8 || series < 0 || series > 255 ||
        name_len + alias_len > PROFILDATA_TEXT_SIZE)
        return 0;
    std::memset(out, 0, PROFILDATA_RECORD_SIZE);
    out[0] = (unsigned char)(code << 4 | rotation);
    out[1] = (unsigned char)name_len;
    out[2] = (unsigned char)alias_len;
    out[3] = (unsigned char)series;
    unsigned char *text = out + 5;
    if (name_len)
        std::memcpy(text, name, name_len);
    if (alias_len)
        std::memcpy(text + name_len, alias, alias_len);
    for (size_t i = 0; i < name_len + alias_len; i++) {
        unsigned x = (unsigned)text[i] << rotation;
        text[i] = (unsigned char)((x & 255) + (x >> 8));
    }
    for (int i = 0; i < PROFILDATA_VALUE_COUNT; i++) {
        uint32_t u;
        std::memcpy(&u, &stored[i], sizeof u);
        unsigned char *p = out + 44 + 4 * i;
        p[0] = (unsigned char)u;
        p[1] = (unsigned char)(u >> 8);
        p[2] = (unsigned char)(u >> 16);
        p[3] = (unsigned char)(u >> 24);
    }
    return 1;
}
