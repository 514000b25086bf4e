// The national-annex set in force: the list of sets, the choice by name and
// the getters of the nationally determined parameters.
#include "nad/nadset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadprt.h"
#include "nad/nadprt0.h"
#include "nad/nadprt2.h"
#include "nad/nadprt5.h"
#include "nad/nadprt69.h"
#include "nad/nadsect.h"
#include "nad/nadwarn.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

// The set in force. Its header is -1 until a set is loaded.
static const NadParamSet unloaded_set = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
static NadParamSet nad_set = unloaded_set;

// The EC1 table definitions of the set in force are read at its first reset.
static int ec1_defs_pending = 1;

// The list of selectable sets: the two built-in sets, then the user sets in
// the order of their file numbers, with the chosen set's name (quoted names
// of up to 99 characters) and the flag row of its list entry (-1 until a set
// is loaded).
struct NadSetList {
    int count;
    char names[NAD_SET_LIST_SIZE][100];
    int flag_indexes[NAD_SET_LIST_SIZE];
    int file_numbers[NAD_SET_LIST_SIZE];
    char active_name[100];
    int active_flag_index;
};
static NadSetList nad_list = {0, {}, {}, {}, "", -1};

// Whether a set has been chosen at all.
static int nad_name_chosen = 0;

// 1 while the values in force are those of the chosen set; 0 when the chosen
// user set's file could not be read and the recommended values stand in.
static int nad_values_of_choice = 1;
// The text of a damaged set file, empty when the set was read or is missing.
static char nad_read_failure[1024];

static NadSelectionDialogFct nad_selection_dialog = nullptr;

// The built-in set's file last noted as missing.
static char noted_missing[1024];

// The values of an old input file's own set (Set_NAD_Local_Set), held while
// the file is open; held is 0 without such a set.
static struct {
    int held;
    NadEC0Params ec0;
    NadEC2Params ec2;
    NadEC3Params ec3;
    NadEC5Params ec5;
} local_set;

static void set_header(NadParamSet *set, int flag_index, int national_code, const char *name)
{
    set->flag_index = flag_index;
    set->user_set = 0;
    set->national_code = national_code;
    std::snprintf(set->name, sizeof set->name, "%s", name);
}

void Reset_NAD_Set(NadParamSet *set)
{
    if (!set)
        return;
    set_header(set, 19, 0, "EC-Standard");
    Init_NAD_EC1(&set->ec1);
    Init_NAD_Set_Parts(set);
}

void Init_NAD_Set_Parts(NadParamSet *set)
{
    if (!set)
        return;
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC2(&set->ec2);
    Init_NAD_EC3(&set->ec3);
    Init_NAD_EC5(&set->ec5);
    Init_NAD_EC6(&set->ec6);
    Init_NAD_EC9(&set->ec9);
}

void Init_NAD_Set_DE(NadParamSet *set)
{
    if (!set)
        return;
    set_header(set, 18, 1, NAD_NAME_GERMAN);
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC1(&set->ec1);
    (void)Read_NAD_EC1_By_Name(0, NAD_NAME_GERMAN, &set->ec1);   // without an entry the EC1 values stay
    Set_NAD_EC1_Code(&set->ec1, 1);
    // The program's own German values, whatever the German set's file holds.
    Init_NAD_EC2(&set->ec2);
    Set_NAD_EC2_German_Values(&set->ec2);
    Set_NAD_EC2_Code(&set->ec2, 1);
    (void)Check_NAD_EC2_Options(&set->ec2, 0);   // the German high-strength factors; the own values are in range
    Init_NAD_EC3_DE(&set->ec3);
    Init_NAD_EC5_DE(&set->ec5);
    Init_NAD_EC6_DE(&set->ec6);
    Init_NAD_EC9_DE(&set->ec9);
}

static void read_ec1_defs_once(void)
{
    // A missing or damaged definition file leaves the EC1 record as it was
    // (without tables); there is nothing else to do about it here.
    if (ec1_defs_pending)
        (void)Read_NAD_EC1_Table_Defs(&nad_set.ec1);
    ec1_defs_pending = 0;
}

// Resets the set in force, reading the EC1 table definitions the first time.
static void reset_in_force(void)
{
    read_ec1_defs_once();
    Reset_NAD_Set(&nad_set);
}

static void choose_name(const char *name)
{
    std::snprintf(nad_list.active_name, sizeof nad_list.active_name, "%s", name);
    nad_name_chosen = 1;
}

static void add_entry(const char *name, int flag_index, int file_number)
{
    if (nad_list.count >= NAD_SET_LIST_SIZE)
        return;
    int i = nad_list.count++;
    std::snprintf(nad_list.names[i], sizeof nad_list.names[i], "%s", name);
    nad_list.flag_indexes[i] = flag_index;
    nad_list.file_numbers[i] = file_number;
}

static void built_in_entries(void)
{
    nad_list.count = 0;
    add_entry(NAD_NAME_RECOMMENDED, 19, 0);
    add_entry(NAD_NAME_GERMAN, 18, 0);
}

// The numbers n of the files n.NAD in the user sets' folder (any case of
// the extension, no leading zero), ascending, at most max of them.
static int user_file_numbers(int *numbers, int max)
{
    char path[1024], native[1024];
    if (!NAD_Set_File_Path(1, nullptr, path, sizeof path))
        return 0;
    path[std::strlen(path) - std::strlen("1.NAD")] = '\0'; // the folder, with its separator
    if (Host_Resolve_Path(path, native, sizeof native) != 1)
        return 0;
    DIR *dir = opendir(native);
    if (!dir)
        return 0;
    int count = 0;
    while (const dirent *d = readdir(dir)) {
        const char *s = d->d_name;
        if (*s < '1' || *s > '9')
            continue;
        long n = 0;
        while (*s >= '0' && *s <= '9' && n < 100000)
            n = n * 10 + (*s++ - '0');
        if (n >= 100000 || strcasecmp(s, ".NAD") != 0)
            continue;
        if (count < max)
            numbers[count++] = (int)n;
    }
    closedir(dir);
    std::sort(numbers, numbers + count);
    // "1.NAD" and "1.nad" are one set to the case-blind file calls.
    return (int)(std::unique(numbers, numbers + count) - numbers);
}

const char *Read_NAD_Set_List(void)
{
    Safeguard_Proper_Version();
    built_in_entries();
    if (!VYRGetEnv("DRAM"))
        return nullptr;
    // Every numbered set file is listed, in the order of the numbers: a
    // deleted set leaves a gap that hides none of the sets after it.
    int numbers[NAD_SET_LIST_SIZE];
    const int found = user_file_numbers(numbers, NAD_SET_LIST_SIZE - 2);
    for (int i = 0; i < found && nad_list.count < NAD_SET_LIST_SIZE; i++) {
        const int n = numbers[i];
        char path[1024];
        if (!NAD_Set_File_Path(n, nullptr, path, sizeof path))
            break;
        FILE *f = Stdio_Fopen(path, "r");
        if (!f)
            continue;
        char line[200];
        int flag = 0;
        char name[100];
        // The list shows what the header holds: a header cut short gives an
        // entry with flag 0 or an empty name.
        (void)Nad_Read_Line(f, line, sizeof line);
        (void)Nad_Scan_Int(f, &flag);
        (void)Read_Quoted_String(f, name);
        add_entry(name, flag, n);
        std::fclose(f);
    }
    if (!nad_name_chosen)
        choose_name(NAD_NAME_GERMAN);
    return nad_list.active_name;
}

int Get_NAD_Set_Count(void) { return nad_list.count; }

const char *Get_NAD_Set_Name(int index)
{
    return index >= 0 && index < nad_list.count ? nad_list.names[index] : nullptr;
}

int Get_NAD_Set_Flag_Index(int index)
{
    return index >= 0 && index < nad_list.count ? nad_list.flag_indexes[index] : -1;
}

int Get_NAD_Set_File_Number(int index)
{
    return index >= 0 && index < nad_list.count ? nad_list.file_numbers[index] : -1;
}

// Reports that the chosen set's file could not be read and which values are
// in force instead: a message box, in refresh mode a line on standard output.
static void report_unreadable(const char *path, const char *in_force)
{
    if (Host_Get_Refresh_Mode()) {
        std::printf("NAD: %s nicht lesbar, %s in Kraft\n", path, in_force);
        return;
    }
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die Datei des nationalen Anhangs");
    Fill_Message(path);
    Fill_Message("kann nicht gelesen werden. Es gelten die Werte");
    Fill_Message(in_force);
    Draw_Message();
}

// The set file exists but could not be read: a damaged block or a newer
// version. Said visibly: a message box, in refresh mode a line on standard
// error; the print list names it under the set's headings.
static void report_damaged(const char *path, const char *in_force)
{
    std::snprintf(nad_read_failure, sizeof nad_read_failure,
                  "Datei %.900s fehlerhaft: es gelten die Werte %.60s", path, in_force);
    if (Host_Get_Refresh_Mode()) {
        std::fprintf(stderr, "NAD: %s fehlerhaft, %s in Kraft\n", path, in_force);
        return;
    }
    Init_Message();
    Set_Message_Title("Warnung");
    Fill_Message("Die Datei des nationalen Anhangs");
    Fill_Message(path);
    Fill_Message("ist fehlerhaft und wird nicht verwendet. Es gelten die Werte");
    Fill_Message(in_force);
    Draw_Message();
}

static int file_opens(const char *path)
{
    FILE *f = Stdio_Fopen(path, "r");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

const char *Get_NAD_Read_Failure(void)
{
    return nad_read_failure[0] ? nad_read_failure : nullptr;
}

// The built-in set's file could not be read: its values are built into the
// program. Said once per file on standard output.
static void note_built_in_missing(const char *path)
{
    if (std::strcmp(noted_missing, path) == 0)
        return;
    std::snprintf(noted_missing, sizeof noted_missing, "%s", path);
    std::printf("NAD: %s nicht lesbar, eingebaute Werte in Kraft\n", path);
}

// The file's own set in force: the German set under it for the parts an old
// file does not hold, then the file's values.
static void bring_local_set_into_force(void)
{
    reset_in_force();
    Init_NAD_Set_DE(&nad_set);
    (void)Check_NAD_EC2_Options(&nad_set.ec2, 0); // as Init_NAD_Set_DE
    nad_set.ec0 = local_set.ec0;
    nad_set.ec2 = local_set.ec2;
    nad_set.ec3 = local_set.ec3;
    nad_set.ec5 = local_set.ec5;
    set_header(&nad_set, 17, local_set.ec3.national_code, NAD_NAME_LOCAL);
    nad_set.user_set = 2;
    nad_list.active_flag_index = 17;
    nad_values_of_choice = 1;
    nad_read_failure[0] = '\0';
}

static int local_set_chosen(void)
{
    return local_set.held && nad_name_chosen && std::strcmp(nad_list.active_name, NAD_NAME_LOCAL) == 0;
}

ReadResult Read_Active_NAD_Set(void)
{
    if (nad_list.count < 2)
        built_in_entries();
    if (local_set_chosen()) {
        bring_local_set_into_force();
        return READ_OK;
    }
    int index = -1;
    if (nad_name_chosen)
        for (int i = 0; i < nad_list.count && index < 0; i++)
            if (std::strcmp(nad_list.names[i], nad_list.active_name) == 0)
                index = i;
    if (index < 0) {
        choose_name(NAD_NAME_GERMAN);
        index = 1;
    }
    nad_list.active_flag_index = nad_list.flag_indexes[index];
    int file_number = nad_list.file_numbers[index];
    const char *file_name = file_number != 0 ? nullptr : index == 0 ? "Standard" : "Deutschland";
    if (nad_verbose)
        std::printf("\nSET: Preparing %s ...\n", nad_list.active_name);
    reset_in_force();
    nad_read_failure[0] = '\0';
    const ReadResult read = Read_NAD_Set_File(file_number, file_name, &nad_set);
    nad_values_of_choice = 1;
    if (!read) {
        char path[1024];
        if (!NAD_Set_File_Path(file_number, file_name, path, sizeof path))
            std::snprintf(path, sizeof path, "%s.NAD", file_name ? file_name : nad_list.active_name);
        // Nothing of a file read in part stays in force.
        reset_in_force();
        const int damaged = file_opens(path);
        if (file_number == 0) {
            // The built-in sets' values are the program's own: the values in
            // force stay those of the chosen name.
            if (index != 0) {
                Init_NAD_Set_DE(&nad_set);
                (void)Check_NAD_EC2_Options(&nad_set.ec2, 0);   // as Init_NAD_Set_DE
            }
            if (damaged)
                report_damaged(path, nad_list.active_name);
            else
                note_built_in_missing(path);
        } else {
            nad_values_of_choice = 0;
            if (damaged)
                report_damaged(path, NAD_NAME_RECOMMENDED);
            else
                report_unreadable(path, NAD_NAME_RECOMMENDED);
        }
    }
    return read;
}

void Set_NAD_Local_Set(const NadEC0Params *ec0, const NadEC2Params *ec2, const NadEC3Params *ec3,
                       const NadEC5Params *ec5)
{
    if (!ec0 || !ec2 || !ec3 || !ec5)
        return;
    Read_NAD_Set_List();
    local_set.ec0 = *ec0;
    local_set.ec2 = *ec2;
    local_set.ec3 = *ec3;
    local_set.ec5 = *ec5;
    local_set.held = 1;
    choose_name(NAD_NAME_LOCAL);
    (void)Read_Active_NAD_Set();
}

int Is_NAD_Local_Set(void)
{
    return local_set_chosen();
}

int Set_NAD_By_Name(const char *name)
{
    Read_NAD_Set_List();
    if (name && local_set.held && std::strcmp(name, NAD_NAME_LOCAL) == 0) {
        choose_name(NAD_NAME_LOCAL);
        return Read_Active_NAD_Set();
    }
    if (!name || !name[0] || std::strcmp(name, NAD_NAME_LOCAL) == 0) {
        choose_name(NAD_NAME_GERMAN);
        return Read_Active_NAD_Set();
    }
    char requested[100];
    std::snprintf(requested, sizeof requested, "%s", name);
    choose_name(requested);
    // A set whose file cannot be read is in force with its fallback values and
    // reported by the reader; what counts here is which name is in force.
    (void)Read_Active_NAD_Set();
    if (std::strcmp(nad_list.active_name, requested) == 0)
        return 0;
    if (nad_verbose)
        std::printf("Can't find %s, taking Deutschland instead\n", requested);
    if (Show_NAD_Name_Warning(requested, nad_list.active_name) && nad_selection_dialog)
        return nad_selection_dialog();
    return 0;
}

// Makes sure a set is chosen and loaded.
static void choose_if_none(void)
{
    if (!nad_name_chosen) {
        Read_NAD_Set_List();
        choose_name(NAD_NAME_GERMAN);
        (void)Read_Active_NAD_Set();   // an unreadable file is reported by the reader; its fallback is in force
    }
}

static void preamble(void)
{
    Read_App_Registry();
    choose_if_none();
}

// The part getters also reset a set whose header says that none is loaded.
static NadParamSet *set_in_force(void)
{
    preamble();
    if (nad_set.flag_index < 0) {
        // A set file with a negative flag row: its values give way to the
        // recommended values, and the print list names those.
        reset_in_force();
        if (std::strcmp(nad_list.active_name, NAD_NAME_RECOMMENDED) != 0)
            nad_values_of_choice = 0;
    }
    return &nad_set;
}

const char *Get_NAD_Name(void)
{
    preamble();
    return nad_list.active_name;
}

const char *Get_NAD_Print_Name(void)
{
    preamble();
    return nad_values_of_choice ? nad_list.active_name : NAD_NAME_RECOMMENDED;
}

const char *Get_NAD_Display_Name(void)
{
    static char display[64];
    const char *name = Get_NAD_Print_Name();
    if (std::strcmp(name, NAD_NAME_GERMAN) == 0 || std::strcmp(name, NAD_NAME_RECOMMENDED) == 0)
        return name;
    if (local_set_chosen()) {
        std::snprintf(display, sizeof display, "%s (Werte der Eingabedatei)", NAD_NAME_LOCAL);
        return display;
    }
    std::snprintf(display, sizeof display, "%.43s (benutzerdefiniert)", name);
    return display;
}

int Get_NAD_Flag_Index(void)
{
    preamble();
    return nad_list.active_flag_index;
}

int Get_NAD_National_Code(void) { return set_in_force()->national_code; }

NadEC0Params *Get_NAD_EC0_Params(void) { return &set_in_force()->ec0; }
NadEC1Tables *Get_NAD_EC1_Tables(void) { return &set_in_force()->ec1; }
NadEC2Params *Get_NAD_EC2_Params(void) { return &set_in_force()->ec2; }
NadEC3Params *Get_NAD_EC3_Params(void) { return &set_in_force()->ec3; }
NadEC5Params *Get_NAD_EC5_Params(void) { return &set_in_force()->ec5; }
NadEC6Params *Get_NAD_EC6_Params(void) { return &set_in_force()->ec6; }
NadEC9Params *Get_NAD_EC9_Params(void) { return &set_in_force()->ec9; }

void Read_NAD_Name_Key(FILE *f)
{
    char name[100] = "";
    if (f && Find_Keyword_and_Int("ACTIV_NADNAME", f, nullptr))
        (void)Read_Quoted_String(f, name);   // no name: the default set below
    if (name[0]) {
        Set_NAD_By_Name(name);
        return;
    }
    Read_NAD_Set_List();
    choose_name(NAD_NAME_GERMAN);
    (void)Read_Active_NAD_Set();   // an unreadable file is reported by the reader; its fallback is in force
}

// The file's own set in the old form that the reader of the old key takes:
// the EN 1992 block, the EN 1993 blocks after their title and national code,
// the EN 1995 block after its title, and the load factors (version 1, all
// four situations).
static void write_local_set(FILE *f)
{
    std::fprintf(f, "\n\nACTIV_NAD_EC2\n");
    (void)Write_NAD_EC2(f, &local_set.ec2); // a failed write shows in the stream's error state
    std::fprintf(f, " EC3 Parameter\n %d\n", local_set.ec3.national_code);
    (void)Write_NAD_EC3(f, &local_set.ec3);
    std::fprintf(f, " EC5 Parameter\n");
    (void)Write_NAD_EC5(f, &local_set.ec5);
    std::fprintf(f, "Lastfaktoren 1\n");
    for (const auto &situation : local_set.ec0.build_gamma_F)
        for (const auto &action : situation)
            std::fprintf(f, " %lf %lf\n", action[0], action[1]);
    for (const auto &row : local_set.ec0.build_psi)
        std::fprintf(f, " %lf %lf %lf\n", row[0], row[1], row[2]);
}

void Write_NAD_Name_Key(FILE *f)
{
    choose_if_none();
    if (f && local_set_chosen())
        write_local_set(f);
    else if (f)
        std::fprintf(f, "\n\nACTIV_NADNAME\n«%s»\n", nad_list.active_name);
}

WriteResult Write_Active_NAD_File(const char *base)
{
    choose_if_none();
    char path[1024];
    if (!base || std::snprintf(path, sizeof path, "%s_EC2.NAD", base) >= (int)sizeof path)
        return WRITE_FAILED;
    NadReplace r;
    FILE *f = Nad_Replace_Open(&r, path);
    if (!f)
        return WRITE_FAILED;
    return Nad_Replace_Commit(&r, Write_NAD_File(f, &nad_set));
}

ReadResult Read_NAD_EC1_DIN_1055(void)
{
    return Read_NAD_EC1_By_Name(0, "DIN 1055-(4+5)", Get_NAD_EC1_Tables());
}

void Choose_NAD_Name(const char *name) { choose_name(name && name[0] ? name : NAD_NAME_GERMAN); }

void Init_NAD_Hook(int code) { (void)code; }

void Set_NAD_Selection_Dialog(NadSelectionDialogFct fct) { nad_selection_dialog = fct; }

int Edit_NAD_Selection(void) { return nad_selection_dialog ? nad_selection_dialog() : 0; }

void Write_NAD_Selection(FILE *f) { Write_NAD_Name_Key(f); }

int Select_NAD_Set(void) { return Edit_NAD_Selection(); }

void Write_NAD_Key(FILE *f) { Write_NAD_Name_Key(f); }

int Print_NAD_Load_Factors(FILE *f) { return Print_NAD_EC0_If_Used(f); }

int Print_NAD_EC0_Tables(FILE *f) { return Print_NAD_EC0_If_Used(f); }

int Exit_NAD_Hook(void) { return 0; }

int Print_NAD_EC0_If_Used(FILE *f)
{
    if (Count_NAD_EC2_Uses() || Count_NAD_EC3_Uses() || Count_NAD_EC5_Uses() || Count_NAD_EC6_Uses() ||
        Count_NAD_EC9_Uses())
        return Print_NAD_EC0_Table(f);
    return 0;
}

void Print_NAD_Tables(FILE *f)
{
    if (Count_NAD_EC2_Uses())
        Print_NAD_EC2_Table(f);
    if (Count_NAD_EC3_Uses())
        Print_NAD_EC3_Tables(f);
    if (Count_NAD_EC5_Uses())
        Print_NAD_EC5_Table(f);
    if (Count_NAD_EC6_Uses())
        Print_NAD_EC6_Table(f);
    if (Count_NAD_EC9_Uses())
        Print_NAD_EC9_Table(f);
}

void Unload_NAD_Set(void)
{
    nad_set.flag_index = -1;
    nad_set.user_set = -1;
    nad_set.national_code = -1;
    nad_set.name[0] = '\0';
    nad_list.count = 0;
    nad_list.active_name[0] = '\0';
    nad_name_chosen = 0;
    nad_list.active_flag_index = -1;
    nad_values_of_choice = 1;
    nad_read_failure[0] = '\0';
    local_set.held = 0;
}

void Reset_NAD_Set_State(void)
{
    Unload_NAD_Set();
    Free_NAD_EC1_Tables(&nad_set.ec1);
    nad_set = unloaded_set;
    std::memset(&nad_list, 0, sizeof nad_list);
    nad_list.active_flag_index = -1;
    ec1_defs_pending = 1;
    nad_selection_dialog = nullptr;
    noted_missing[0] = '\0';
}
