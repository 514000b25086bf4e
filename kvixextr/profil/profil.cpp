// Rolled-profile library: table search, lookup with its one-entry cache,
// profile classes and the profile registry.
#include "kvixextr/profil/profil.h"
#include "host/hostenv.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/profil/profilman.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Passed with __LINE__ to the block functions to tell them which source file is calling.
const char SRC[] = "profil";

// Names are compared and ordered by their ASCII letters folded to upper case.
int Upper(int c)
{
    // The mask turns a negative char into its byte value 0 to 255, so bytes above 127 compare the
    // same whether char is signed or not. They are returned unfolded.
    c &= 0xFF;
    return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
}

float Get_Float_LE(const unsigned char *p)
{
    // Assembling the bytes by shifts gives the same value on a host of either byte order: 00 00 80
    // 3F becomes 0x3F800000, which is 1.0. The memcpy then reinterprets the bits without an
    // aliasing violation.
    uint32_t u = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

void Put_Float_LE(unsigned char *p, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    p[0] = (unsigned char)u;
    p[1] = (unsigned char)(u >> 8);
    p[2] = (unsigned char)(u >> 16);
    p[3] = (unsigned char)(u >> 24);
}


// Reads the name of record number (1-based); an unreadable record has the empty name.
void Read_Record_Name(FILE *file, int number, char name[PROFIL_NAME_SIZE])
{
    unsigned char raw[PROFIL_NAME_SIZE];
    // Emptied first, so that both early returns below leave a valid empty string.
    name[0] = 0;
    // Record 1 starts at offset 0 and record 3 at 320. Only the 16 name bytes are read, since the
    // search needs no more until it has a hit.
    if (number < 1 || std::fseek(file, (long)(number - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0)
        return;
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw)
        return;
    Cut_Record_Name(raw, name);
}

int Names_Equal(const char *key, const char *stored)
{
    // Both sides are folded here. If the stored name ends first, its NUL differs from the key's
    // character and stops the loop, so neither string is read past its end.
    while (*key && Upper(*key) == Upper(*stored)) {
        key++;
        stored++;
    }
    return *key == 0 && *stored == 0;
}

// Order of the key against a stored name: the key's characters upper-cased,
// the stored bytes as they are. > 0 when the key is greater.
int Compare_Key(const char *key, const char *stored)
{
    const unsigned char *k = (const unsigned char *)key, *s = (const unsigned char *)stored;
    for (;; k++, s++) {
        // A key that ends first counts as smaller, and so does a key equal to the stored name. The
        // result is therefore never 0, and callers may only test for > 0.
        if (*k == 0)
            return -1;
        if (*s == 0)
            return 1;
        int a = Upper(*k), b = *s;
        if (a != b)
            return a > b ? 1 : -1;
    }
}

void Set_Missing(float values[PROFIL_VALUE_COUNT], char code[PROFIL_CODE_SIZE + 1])
{
    for (int i = 0; i < PROFIL_VALUE_COUNT; i++)
        values[i] = 0;
    std::strcpy(code, "ERR");
}

// Cache of the last profile found.
struct ProfilCache {
    // As long as the key in Get_Profil_Values, which is copied and compared whole. An empty name
    // marks an empty cache.
    char name[37];
    float values[PROFIL_VALUE_COUNT];
    char code[PROFIL_CODE_SIZE + 1];
    // Return value of the lookup that filled the cache, a record number or PROFIL_DATABASE_RESULT.
    // It is positive whenever a profile is held.
    int result;
};
ProfilCache cache;

// The registry.
ProfilRegistryEntry *registry;
int registry_count;
// Entries allocated, of which the first registry_count are in use. Growing may move the block, so
// a pointer to an entry must not be kept across Add_Profil_Registry_Entry.
int registry_capacity;

// A C string from a character field of the given length, at most 35 characters.
void Field_To_Name(const char *field, const int *length, char out[36])
{
    // A null field or length counts as length 0 and gives the empty name. The cap of 35 leaves
    // room for the terminator in out.
    int n = (field && length) ? *length : 0;
    if (n > 35)
        n = 35;
    if (n < 0)
        n = 0;
    int i = 0;
    for (; i < n && field[i]; i++)
        out[i] = field[i];
    out[i] = 0;
}

ProfilRegistryEntry *Find_Registry_Name(const char *name)
{
    char key[36];
    // The key is prepared exactly as in Add_Profil_Registry_Entry, so both sides have the same
    // form. The strcmp below does no case folding of its own, unlike Names_Equal.
    Copy_Trimmed_String(name, key, sizeof key, 3);
    for (int i = 0; i < registry_count; i++)
        if (std::strcmp(registry[i].name, key) == 0)
            return &registry[i];
    return nullptr;
}

ProfilRegistryEntry *Find_Registry_Id(int id)
{
    // The inverse of the id given on registration: 0x20001 gives position 1, which is registry[0].
    // An id of 0, the "not found" answer, falls below the range and yields null.
    int pos = id - PROFIL_REGISTRY_ID_BASE;
    if (pos < 1 || pos > registry_count)
        return nullptr;
    return &registry[pos - 1];
}

void Copy_Registry_Values(const ProfilRegistryEntry *e, float *values, int n, int *profile_class)
{
    // The caller's array must hold n floats. When n exceeds 35 the rest is filled with zeros, so
    // nothing is read beyond the entry's values.
    if (values)
        for (int i = 0; i < n; i++)
            values[i] = i < PROFIL_VALUE_COUNT ? e->values[i] : 0.0f;
    if (profile_class)
        *profile_class = e->profile_class;
}

// Only upper-case letters are matched. 0 means no class and makes Get_Profil_Class fall back to
// the name.
int Class_Of_Letter(int letter)
{
    switch (letter) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    default: return 0;
    }
}

int Class_Of_Name(const char *name)
{
    int c = Upper((unsigned char)name[0]);
    // The second character is read only when there is a first one, so an empty name is not read
    // past its terminator.
    int next = c ? Upper((unsigned char)name[1]) : 0;
    switch (c) {
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'T': case '1': case 0xAB: return 2;
    case 'C': case 'U': return 3;
    case 'M': return 4;
    case 'Q': return next == 'R' ? 4 : 0;
    // The second letter decides: "RR100" gives class 4, while "R100" gives 7. A Q counts only as
    // "QR", otherwise it has no class.
    case 'R': return next == 'R' ? 4 : 7;
    case 'L': return 5;
    case 'Z': return 6;
    case 'F': return 11;
    default: return 0;
    }
}

} // namespace

void Cut_Record_Name(const unsigned char *raw, char name[PROFIL_NAME_SIZE])
{
    // Only the first 15 bytes are examined, so a field without blank or NUL loses its 16th byte to
    // the terminator.
    int n = 0;
    while (n < PROFIL_NAME_SIZE - 1 && raw[n] != ' ' && raw[n] != 0) {
        name[n] = (char)raw[n];
        n++;
    }
    name[n] = 0;
}

// DATA + "\\" + file_name into path; false without DATA or when it does not fit.
static bool data_file_name(const char *file_name, char (&path)[1024])
{
    const char *dir = VYRGetEnv("DATA");
    if (!dir || !file_name)
        return false;
    int n = std::snprintf(path, sizeof path, "%s\\%s", dir, file_name);
    // snprintf returns the length the full path would need, so 1024 or more means it was cut. A
    // cut path is refused rather than used to open some other file.
    return n >= 0 && n < (int)sizeof path;
}

FILE *Open_Profil_Data_File(const char *file_name)
{
    char path[1024];
    // The caller owns the returned file and must close it.
    return data_file_name(file_name, path) ? Stdio_Fopen(path, "rb") : nullptr;
}

bool Get_Profil_Data_File_Path(const char *file_name, char *out, size_t size)
{
    char path[1024];
    return data_file_name(file_name, path) && Stdio_Resolve_Path(path, out, size) >= 0;
}

int Get_Profil_Record_Count(FILE *file)
{
    if (!file)
        return 0;
    long pos = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    long size = std::ftell(file);
    // Puts the file back where the caller had it, so counting does not disturb a sequential read.
    if (pos >= 0)
        std::fseek(file, pos, SEEK_SET);
    if (size <= 0)
        return 0;
    // The division drops an incomplete last record: 1000 bytes give 6 records, with 40 bytes
    // ignored.
    long n = size / PROFIL_RECORD_SIZE;
    return n > 0x7FFFFFFF ? 0x7FFFFFFF : (int)n;
}

ReadResult Read_Profil_Record(FILE *file, int number, ProfilRecord *rec)
{
    if (!file || !rec || number < 1)
        return READ_FAILED;
    if (std::fseek(file, (long)(number - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0)
        return READ_FAILED;
    // The file is left just behind this record, so Read_Next_Profil_Record continues with number +
    // 1.
    return Read_Next_Profil_Record(file, rec);
}

ReadResult Read_Next_Profil_Record(FILE *file, ProfilRecord *rec)
{
    unsigned char raw[PROFIL_RECORD_SIZE];
    if (!file || !rec)
        return READ_FAILED;
    // A short read, as at the end of the file, fails before rec is touched. A sequential reader
    // can use this as its end condition.
    if (std::fread(raw, 1, sizeof raw, file) != sizeof raw)
        return READ_FAILED;
    Decode_Profil_Record(raw, rec);
    return READ_OK;
}

void Decode_Profil_Record(const unsigned char raw[PROFIL_RECORD_SIZE], ProfilRecord *rec)
{
    // The fields fill the record exactly: the name takes bytes 0 to 15, value i starts at 16 + 4i,
    // so the last one ends at 155, and the code takes 156 to 159.
    Cut_Record_Name(raw, rec->name);
    for (int i = 0; i < PROFIL_VALUE_COUNT; i++)
        rec->values[i] = Get_Float_LE(raw + PROFIL_NAME_SIZE + 4 * i);
    std::memcpy(rec->code, raw + PROFIL_RECORD_SIZE - PROFIL_CODE_SIZE, PROFIL_CODE_SIZE);
    rec->code[PROFIL_CODE_SIZE] = 0;
}

void Encode_Profil_Record(const char *name, const float values[PROFIL_VALUE_COUNT], const char *code,
                          unsigned char out[PROFIL_RECORD_SIZE])
{
    // Blanks go in first, so a short name is padded and byte 15 stays blank. That blank ends even
    // a 15-character name when Cut_Record_Name reads it back. A null name leaves the field blank.
    std::memset(out, ' ', PROFIL_NAME_SIZE);
    for (int i = 0; name && i < PROFIL_NAME_SIZE - 1 && name[i]; i++)
        out[i] = (unsigned char)name[i];
    for (int i = 0; i < PROFIL_VALUE_COUNT; i++)
        Put_Float_LE(out + PROFIL_NAME_SIZE + 4 * i, values ? values[i] : 0.0f);
    unsigned char *c = out + PROFIL_RECORD_SIZE - PROFIL_CODE_SIZE;
    std::memset(c, ' ', PROFIL_CODE_SIZE);
    for (int i = 0; code && i < PROFIL_CODE_SIZE && code[i]; i++)
        c[i] = (unsigned char)code[i];
}

int Find_Profil_Record(char *name, FILE *file, int count, float values[PROFIL_VALUE_COUNT],
                       char code[PROFIL_CODE_SIZE + 1])
{
    if (!name || !file || !values || !code) {
        if (values && code)
            Set_Missing(values, code);
        return 0;
    }
    // This changes the caller's string, so pass a copy if the full name is still needed.
    char *blank = std::strchr(name, ' ');
    if (blank)
        *blank = 0;
    int in_file = Get_Profil_Record_Count(file);
    if (count > in_file)
        count = in_file;

    int found = 0;
    // An empty name is never searched for, because it would equal the empty name that
    // Read_Record_Name gives for an unreadable record.
    if (count > 0 && name[0]) {
        int lo = 1, hi = count;
        char nlo[PROFIL_NAME_SIZE], nmid[PROFIL_NAME_SIZE], nhi[PROFIL_NAME_SIZE], nq[PROFIL_NAME_SIZE];
        // Every step narrows [lo, hi]; the search ends when lo, mid and hi
        // cover all that is left.
        for (;;) {
            int mid = (lo + hi) / 2;
            Read_Record_Name(file, lo, nlo);
            Read_Record_Name(file, mid, nmid);
            Read_Record_Name(file, hi, nhi);
            if (Names_Equal(name, nlo)) { found = lo; break; }
            if (Names_Equal(name, nmid)) { found = mid; break; }
            if (Names_Equal(name, nhi)) { found = hi; break; }
            if (hi - lo <= 2)
                break;
            // Each round compares with mid and then with q, halfway into the chosen half, leaving
            // about a quarter of the range. For record 30 of 100: mid 50 and q 25 leave 25 to 50,
            // mid 37 and q 31 leave 25 to 31, mid 28 and q 29 leave 29 to 31, and the next mid is
            // 30. This needs the table sorted by the byte order Compare_Key uses.
            if (Compare_Key(name, nmid) > 0) {
                int q = (mid + hi) / 2;
                Read_Record_Name(file, q, nq);
                if (Compare_Key(name, nq) > 0) {
                    lo = q;
                } else {
                    lo = mid;
                    // The bounds stay inclusive, without q - 1 or q + 1, because q has only been
                    // compared for order. If it is the wanted record, Compare_Key was not greater,
                    // hi becomes q and the next round finds it there.
                    hi = q;
                }
            } else {
                int q = (mid + lo) / 2;
                Read_Record_Name(file, q, nq);
                if (Compare_Key(name, nq) > 0) {
                    lo = q;
                    hi = mid;
                } else {
                    hi = q;
                }
            }
        }
    }
    ProfilRecord rec;
    // The search read names only, so the full record is fetched now. If that read fails, the
    // result is the same as for a miss.
    if (found && Read_Profil_Record(file, found, &rec)) {
        std::memcpy(values, rec.values, sizeof rec.values);
        std::memcpy(code, rec.code, sizeof rec.code);
        return found;
    }
    Set_Missing(values, code);
    return 0;
}

int Check_Profil_Record_Missing(char *name, FILE *file, int count, float values[PROFIL_VALUE_COUNT],
                                char code[PROFIL_CODE_SIZE + 1])
{
    // Has all the effects of Find_Profil_Record: the name is cut in place, and values and code are
    // filled on a hit or set to missing.
    return Find_Profil_Record(name, file, count, values, code) <= 0 ? 1 : 0;
}

void Clear_Profil_Cache(void)
{
    std::memset(&cache, 0, sizeof cache);
}

void Reset_Profil_State(void)
{
    Clear_Profil_Cache();
    // Ids handed out before are void from here on, as numbering starts again at
    // PROFIL_REGISTRY_ID_BASE + 1.
    if (registry)
        Free_Block(SRC, __LINE__, "profil registry", registry);
    registry = nullptr;
    registry_count = 0;
    registry_capacity = 0;
}

int Get_Profil_Values(const char *name, float values[PROFIL_VALUE_COUNT], char code[PROFIL_CODE_SIZE + 1])
{
    char key[37];
    Copy_Trimmed_String(name, key, sizeof key, 3);
    // A hit is answered before the source is chosen, so the cached answer stands until another
    // lookup replaces it or Clear_Profil_Cache is called.
    if (std::strcmp(key, cache.name) == 0) {
        if (values)
            std::memcpy(values, cache.values, sizeof cache.values);
        if (code)
            std::memcpy(code, cache.code, sizeof cache.code);
        return cache.result;
    }
    // Results are collected in locals because values and code may each be null, while the cache
    // needs both.
    float v[PROFIL_VALUE_COUNT];
    char c[PROFIL_CODE_SIZE + 1];
    int result = 0;
    if (Check_Profile_Manager_Active()) {
        const ProfilDataRecord *rec = Find_ProfilData_Record(key);
        if (!rec) {
            Set_Missing(v, c);
        } else {
            Map_ProfilData_To_Profil_Values(rec->values, v);
            std::strcpy(c, "0   ");
            result = PROFIL_DATABASE_RESULT;
        }
    } else {
        FILE *file = Open_Profil_Data_File("PROFIL");
        if (!file) {
            Clear_Profil_Cache();
            return 0;
        }
        // Find_Profil_Record cuts its argument at the first blank. Searching with a copy keeps key
        // whole for the cache name, so the same request matches next time.
        char search[37];
        std::memcpy(search, key, sizeof search);
        result = Find_Profil_Record(search, file, Get_Profil_Record_Count(file), v, c);
        std::fclose(file);
    }
    if (values)
        std::memcpy(values, v, sizeof v);
    if (code)
        std::memcpy(code, c, sizeof c);
    // Only hits are kept, so a name that was not found is looked up again on every call.
    if (result > 0) {
        std::memcpy(cache.name, key, sizeof cache.name);
        std::memcpy(cache.values, v, sizeof v);
        std::memcpy(cache.code, c, sizeof c);
        cache.result = result;
    } else {
        // The whole cache goes, so that an empty name never answers with the
        // result and values of an earlier profile.
        Clear_Profil_Cache();
    }
    return result;
}

int Get_Profil_Class(const char *name)
{
    if (!name)
        return 0;
    if (Check_Profile_Manager_Active()) {
        char key[36];
        Copy_Trimmed_String(name, key, sizeof key, 3);
        const ProfilDataRecord *rec = Find_ProfilData_Record(key);
        if (rec) {
            // The database letter takes precedence. A missing record or a letter without a class
            // falls through to the guess from the name.
            int cls = Class_Of_Letter(rec->letter);
            if (cls)
                return cls;
        }
    }
    return Class_Of_Name(name);
}

int Add_Profil_Registry_Entry(const char *name)
{
    char key[36];
    Copy_Trimmed_String(name, key, sizeof key, 3);
    // Registering a name twice returns the first id, without a new entry or another lookup.
    ProfilRegistryEntry *e = Find_Registry_Name(key);
    if (e)
        return e->id;
    float v[PROFIL_VALUE_COUNT];
    char c[PROFIL_CODE_SIZE + 1];
    // Unknown profiles are not registered, so each entry holds values that were found.
    if (Get_Profil_Values(key, v, c) <= 0)
        return 0;
    if (registry_count >= registry_capacity) {
        int capacity = registry_capacity + 10;
        void *grown = Realloc_Block(SRC, __LINE__, "profil registry", registry,
                                    (size_t)capacity * sizeof(ProfilRegistryEntry));
        // registry and its capacity change only after success, so a failed growth leaves the
        // existing entries registered.
        if (!grown)
            return 0;
        registry = (ProfilRegistryEntry *)grown;
        registry_capacity = capacity;
    }
    e = &registry[registry_count];
    std::memset(e, 0, sizeof *e);
    std::memcpy(e->name, key, sizeof e->name);
    std::memcpy(e->values, v, sizeof v);
    e->profile_class = Get_Profil_Class(key);
    // Counted before the id is formed, so the first entry gets 0x20001, as Find_Registry_Id
    // expects. The count goes up only once the entry is filled.
    registry_count++;
    e->id = PROFIL_REGISTRY_ID_BASE + registry_count;
    return e->id;
}

int Get_Profil_Registry_Values(const char *name, float *values, int n, int *profile_class)
{
    const ProfilRegistryEntry *e = Find_Registry_Name(name);
    if (!e)
        return 0;
    // A null values or profile_class is skipped, so a caller can ask for the id alone.
    Copy_Registry_Values(e, values, n, profile_class);
    return e->id;
}

int Get_Profil_Registry_Entry(int id, char *name, int name_size, float *values, int n, int *profile_class)
{
    const ProfilRegistryEntry *e = Find_Registry_Id(id);
    if (!e)
        return 0;
    if (name && name_size > 0) {
        std::snprintf(name, (size_t)name_size, "%s", e->name); // cut to the caller's size
    }
    Copy_Registry_Values(e, values, n, profile_class);
    return e->id;
}

int Get_Profil_Registry_Count(void)
{
    return registry_count;
}

void Get_Profil_Values_Ref(int *result, float *values, const char *name, const int *length)
{
    if (!result)
        return;
    // This entry answers only from the profile manager's database. Without it the result is -1 and
    // the table file is not tried.
    if (!Check_Profile_Manager_Active()) {
        *result = -1;
        return;
    }
    char key[36];
    Field_To_Name(name, length, key);
    float v[PROFIL_VALUE_COUNT];
    char c[PROFIL_CODE_SIZE + 1];
    *result = Get_Profil_Values(key, v, c);
    // On a miss the caller's values stay as they were, whereas Get_Profil_Values itself would set
    // them to 0.
    if (*result > 0 && values)
        std::memcpy(values, v, sizeof v);
}

void Add_Profil_Registry_Entry_Ref(int *id, const char *name, const int *length)
{
    char key[36];
    Field_To_Name(name, length, key);
    // Without an id to write to, nothing is registered either.
    if (id)
        *id = Add_Profil_Registry_Entry(key);
}

void Get_Profil_Registry_Values_Ref(int *id, float *values, const int *n, int *profile_class,
                                    const char *name, const int *length)
{
    char key[36];
    Field_To_Name(name, length, key);
    // A null or negative count becomes 0: no values are copied, but the id and the class are still
    // returned.
    int count = n && *n > 0 ? *n : 0;
    int found = Get_Profil_Registry_Values(key, values, count, profile_class);
    if (id)
        *id = found;
}

void Get_Profil_Registry_Entry_Ref(int *id_out, const int *id_in, float *values, const int *n,
                                   int *profile_class, char *name_field, const int *field_length)
{
    int count = n && *n > 0 ? *n : 0;
    char name[36];
    int found = Get_Profil_Registry_Entry(id_in ? *id_in : 0, name, sizeof name, values, count, profile_class);
    if (id_out)
        *id_out = found;
    // name is filled only when the entry was found, so this test must come before the strlen.
    if (!found || !name_field || !field_length || *field_length <= 0)
        return;
    int len = (int)std::strlen(name);
    if (len > *field_length)
        len = *field_length;
    std::memcpy(name_field, name, (size_t)len);
    // The field has a fixed length and gets no terminator: "L50" in a field of 8 becomes three
    // characters and five blanks, and a longer name is cut to the field.
    std::memset(name_field + len, ' ', (size_t)(*field_length - len));
}
