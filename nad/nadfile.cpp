// National-annex set files: their paths, writer and reader, the user sets'
// numbered files, and the conversion of the old single-file list.
#include "nad/nadfile.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hosttext.h"
#include "nad/nadio.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

int NAD_Set_File_Path(int file_number, const char *name, char *buf, size_t size)
{
    if (!buf || size == 0)
        return 0;
    buf[0] = '\0';
    int n;
    if (file_number != 0) {
        const char *dram = VYRGetEnv("DRAM");
        if (!dram)
            return 0;
        n = std::snprintf(buf, size, "%s\\NADS\\%d.NAD", dram, file_number);
    } else {
        const char *data = VYRGetEnv("DATA");
        if (!data || !name)
            return 0;
        n = std::snprintf(buf, size, "%s\\NAD\\%s.NAD", data, name);
    }
    return n > 0 && (size_t)n < size;
}

WriteResult Write_NAD_File(FILE *f, const NadParamSet *set)
{
    if (!f || !set)
        return WRITE_FAILED;
    int ok = std::fprintf(f, "NAD/Version 1\n\n") >= 0;
    ok = ok && std::fprintf(f, " %d «%s» %d\n", set->flag_index, set->name, set->national_code) >= 0;
    ok = ok && std::fputs("\n\n#EC0\n", f) >= 0 && Write_NAD_EC0(f, &set->ec0);
    ok = ok && std::fputs("\n\n#EC2\n", f) >= 0 && Write_NAD_EC2(f, &set->ec2);
    ok = ok && std::fputs("\n\n#EC3\n", f) >= 0 && Write_NAD_EC3(f, &set->ec3);
    ok = ok && std::fputs("\n\n#EC5\n", f) >= 0 && Write_NAD_EC5(f, &set->ec5);
    ok = ok && std::fputs("\n\n#EC6\n", f) >= 0 && Write_NAD_EC6(f, &set->ec6);
    ok = ok && std::fputs("\n\n#EC9\n", f) >= 0 && Write_NAD_EC9(f, &set->ec9);
    return Write_Ok_If(ok);
}

// Reads the header behind the magic line as far as it matches.
static void read_header(FILE *f, NadParamSet *set)
{
    int value;
    if (Nad_Scan_Int(f, &value) != NAD_SCAN_OK)
        return;
    set->flag_index = value;
    char name[100];
    (void)Read_Quoted_String(f, name);   // no name: an empty one
    std::snprintf(set->name, sizeof set->name, "%.27s", name);
    if (Nad_Scan_Int(f, &value) == NAD_SCAN_OK)
        set->national_code = value;
}

ReadResult Read_NAD_File(FILE *f, NadParamSet *set)
{
    if (!f || !set)
        return READ_FAILED;
    int version;
    if (std::fscanf(f, "NAD/Version %d", &version) != 1)
        return READ_FAILED;
    read_header(f, set);
    // A block that is there but cannot be read (a damaged number, a newer
    // version) fails the whole set: its values are never quietly those of
    // another set.
    auto usable = [](int r) { return r == NAD_READ_OK || r == NAD_READ_ABSENT; };
    if (Find_Keyword_and_Int("#EC0", f, nullptr) && !usable(Read_NAD_EC0(f, &set->ec0, 1)))
        return READ_FAILED;
    if (Find_Keyword_and_Int("#EC2", f, nullptr) && !usable(Read_NAD_EC2(f, &set->ec2)))
        return READ_FAILED;
    if (Find_Keyword_and_Int("#EC3", f, nullptr) && !usable(Read_NAD_EC3(f, &set->ec3, 1)))
        return READ_FAILED;
    if (Find_Keyword_and_Int("#EC5", f, nullptr) && !usable(Read_NAD_EC5(f, &set->ec5, 1)))
        return READ_FAILED;
    if (Find_Keyword_and_Int("#EC6", f, nullptr) && !usable(Read_NAD_EC6(f, &set->ec6)))
        return READ_FAILED;
    if (Find_Keyword_and_Int("#EC9", f, nullptr) && !usable(Read_NAD_EC9(f, &set->ec9)))
        return READ_FAILED;
    return READ_OK;
}

ReadResult Read_NAD_Set_File(int file_number, const char *name, NadParamSet *set)
{
    char path[1024];
    if (!set || !NAD_Set_File_Path(file_number, name, path, sizeof path))
        return READ_FAILED;
    FILE *f = Stdio_Fopen(path, "r");
    if (!f)
        return READ_FAILED;
    if (!Read_NAD_File(f, set)) {
        std::fclose(f);
        return READ_FAILED;
    }
    set->user_set = file_number > 0 ? 1 : 0;
    // A set without an EC1 entry of its name keeps the EC1 values it has.
    (void)Read_NAD_EC1_By_Name(file_number, set->name, &set->ec1);
    Set_NAD_EC1_Code(&set->ec1, set->national_code);
    Set_NAD_EC2_Code(&set->ec2, set->national_code);
    Set_NAD_EC3_Code(&set->ec3, set->national_code);
    Set_NAD_EC5_Code(&set->ec5, set->national_code);
    Set_NAD_EC6_Code(&set->ec6, set->national_code);
    Set_NAD_EC9_Code(&set->ec9, set->national_code);
    std::fclose(f);
    return READ_OK;
}

// Writes the set to the path through a temporary file; 1 when written.
static int make_user_folder(void);

static WriteResult write_set_to(const char *path, const NadParamSet *set)
{
    // The folder of the user sets is made with the first of them.
    if (!make_user_folder())
        return WRITE_FAILED;
    NadReplace r;
    FILE *f = Nad_Replace_Open(&r, path);
    if (!f)
        return WRITE_FAILED;
    return Nad_Replace_Commit(&r, Write_NAD_File(f, set));
}

WriteResult Write_NAD_User_File(int file_number, const NadParamSet *set)
{
    char path[1024];
    if (file_number < 1 || !NAD_Set_File_Path(file_number, nullptr, path, sizeof path))
        return WRITE_FAILED;
    if (!set)
        return Write_Ok_If(VYRRemoveFile(path, 0) != 0);
    return write_set_to(path, set);
}

static int file_exists(const char *path)
{
    char native[1024];
    return Host_Resolve_Path(path, native, sizeof native) == 1;
}

int Next_NAD_User_File_Number(void)
{
    char path[1024];
    for (int n = 1; n < 100000; n++) {
        if (!NAD_Set_File_Path(n, nullptr, path, sizeof path))
            return 0;
        if (!file_exists(path))
            return n;
    }
    return 0;
}

int Add_NAD_User_Set(const NadParamSet *set)
{
    if (!set)
        return 0;
    int n = Next_NAD_User_File_Number();
    return n > 0 && Write_NAD_User_File(n, set) ? n : 0;
}

// 1 when the path names an existing folder.
static int is_folder(const char *path)
{
    char native[1024];
    struct stat st;
    return Host_Resolve_Path(path, native, sizeof native) == 1 && stat(native, &st) == 0 && S_ISDIR(st.st_mode);
}

// The record the conversion reads each old set into.
static NadParamSet migration_set;

static void convert_old_list(FILE *old)
{
    int n = 1;
    char line[300];
    while (Nad_Read_Line(old, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0)
            continue;
        NadParamSet *s = &migration_set;
        Init_NAD_Set_Parts(s);
        // What an old entry does not hold, or holds damaged, keeps the built-in
        // defaults: the entry is taken over as far as it can be read.
        int flag = 0;
        (void)Nad_Scan_Int(old, &flag);
        char name[100];
        (void)Read_Quoted_String(old, name);
        (void)Read_NAD_EC2(old, &s->ec2);
        (void)Read_NAD_EC3(old, &s->ec3, 0);
        (void)Read_NAD_EC5(old, &s->ec5, 0);
        (void)Read_NAD_EC0(old, &s->ec0, 0);
        s->flag_index = flag;
        s->user_set = 1;
        s->national_code = 0;
        std::snprintf(s->name, sizeof s->name, "%.27s", name);
        // A set that cannot be written leaves its number without a file; the
        // later sets keep the numbers of their places in the old list.
        (void)Write_NAD_User_File(n, s);
        n++;
    }
}

// A sentence about the user's data folder on standard error (CP850 in, UTF-8 out).
static void report_dram(const char *text)
{
    char utf8[2400];
    (void)Host_CP850_To_UTF8(text, -1, utf8, sizeof utf8); // a text cut short is still said
    std::fprintf(stderr, "stahl_ec3: %s\n", utf8);
}

// The folder DRAM\NADS as a path of the program (folder) and of the system
// (native); 0 without DRAM or when the path does not fit.
static int user_folder(char *folder, size_t size, char *native, size_t native_size)
{
    const char *dram = VYRGetEnv("DRAM");
    if (!dram || std::snprintf(folder, size, "%s\\NADS", dram) >= (int)size)
        return 0;
    Host_Resolve_Path(folder, native, native_size);
    return 1;
}

// The sentence that user sets cannot be kept: the folder cannot be made.
static void report_no_user_folder(const char *native)
{
    char text[1200];
    std::snprintf(text, sizeof text,
                  "Der Ordner %s für die eigenen Sätze der nationalen Anhänge kann nicht angelegt werden: DRAM "
                  "fehlt oder ist nicht beschreibbar. Eigene Sätze werden nicht gespeichert.",
                  native);
    report_dram(text);
}

// 1 when DRAM\NADS is there or could be made.
static int make_user_folder(void)
{
    char folder[1024], native[1024];
    if (!user_folder(folder, sizeof folder, native, sizeof native))
        return 0;
    return is_folder(folder) || (mkdir(native, 0777) == 0 && is_folder(folder));
}

void Safeguard_Proper_Version(void)
{
    const char *dram = VYRGetEnv("DRAM");
    if (!dram) {
        report_dram("Die Umgebungsvariable DRAM (Ordner der Benutzerdaten) ist nicht gesetzt: eigene Sätze der "
                    "nationalen Anhänge werden weder gelesen noch gespeichert.");
        return;
    }
    char folder[1024], native[1024];
    if (!user_folder(folder, sizeof folder, native, sizeof native) || is_folder(folder))
        return;
    // No folder yet: it is made with the first user set (a run that saves
    // none leaves the project folder as it was), or now for the sets of an
    // old list. A DRAM that could not take it is said at once.
    char list[1024];
    FILE *old = std::snprintf(list, sizeof list, "%s\\NADs-EC2.DEF", dram) < (int)sizeof list
                    ? Stdio_Fopen(list, "r")
                    : nullptr;
    if (!old) {
        char dram_native[1024];
        Host_Resolve_Path(dram, dram_native, sizeof dram_native);
        struct stat st;
        if (stat(dram_native, &st) != 0 || !S_ISDIR(st.st_mode) || access(dram_native, W_OK) != 0)
            report_no_user_folder(native);
        return;
    }
    if (!make_user_folder())
        report_no_user_folder(native);
    else
        convert_old_list(old);
    std::fclose(old);
}
