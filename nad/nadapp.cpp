// The application registry (APP<number>.DEF): which Eurocode parts and
// rules the current program uses, and the part-use counts.
#include "nad/nadapp.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "nad/nadio.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

// Being macros, these expand __FILE__ and __LINE__ where they are used, so every allocation and
// release reports its own line.
#define APP_STRDUP(name, text) Strdup_Block(__FILE__, __LINE__, name, text)
#define APP_FREE(name, block) Free_Block(__FILE__, __LINE__, name, block)

// Longest name and service text taken from a registry file.
#define APP_TEXT_MAX 54

// Entries 0 to app_count - 1 are filled and own their texts; free_entry releases them.
static AppRegistryEntry app_table[APP_REGISTRY_SIZE];
static int app_count = 0;

// One shared selection: app_number is 0 when a lookup found no entry, and entry_index counts only
// while has_entry is 1.
static struct {
    int scanned;
    int has_entry;
    int entry_index;
    int app_number; // -1 before the first lookup
    int part_mask;
    int all_rules;
} app = {0, 0, 0, -1, APP_DEFAULT_PART_MASK, 1};

static void free_entry(AppRegistryEntry *e)
{
    APP_FREE("registry name", e->name);
    APP_FREE("registry service", e->service);
    for (char *&w : e->rule_words)
        APP_FREE("registry rule word", w);
    // Clearing the entry leaves no pointer to released text in a slot that the next scan fills
    // again.
    std::memset(e, 0, sizeof *e);
}

// Pointers from Get_App_Registry_Entry must not be used after this, as their texts are released
// here. The -1 makes the next Get_App_Number ask the host again.
void Forget_App_Registry(void)
{
    for (int i = 0; i < app_count; i++)
        free_entry(&app_table[i]);
    app_count = 0;
    app.scanned = 0;
    app.has_entry = 0;
    app.entry_index = 0;
    app.app_number = -1;
    app.part_mask = APP_DEFAULT_PART_MASK;
    app.all_rules = 1;
}

// Reads a quoted text of at most APP_TEXT_MAX characters; 1 when there was
// one (an opening quote after blanks and line ends).
static int read_text(FILE *f, char *buf)
{
    if (!Nad_Read_Quoted(f, buf))
        return 0;
    // The cut writes index 54, so buf needs at least 55 characters.
    buf[APP_TEXT_MAX] = '\0';
    return 1;
}

// Reads one registry file into a new entry of the table; 1 when it is one.
static int read_entry(FILE *f, const char *folder, int number)
{
    int nads = 0;
    // A file without the keyword, with the value 0, or met when the table is full adds no entry.
    if (!Find_Keyword_and_Int("#NADS", f, &nads) || nads == 0 || app_count >= APP_REGISTRY_SIZE)
        return 0;
    AppRegistryEntry e = {};
    // A negative value only announces rule words, one per part in the order 0 to 9; a positive
    // value is itself the part mask.
    if (nads < 0) {
        e.has_rule_words = 1;
        char word[100];
        for (int j = 0; j < 10; j++) {
            // When the words end early, the remaining parts keep no word and no mask bit.
            if (Nad_Scan_Word(f, word, sizeof word) != NAD_SCAN_OK)
                break;
            // A single character other than "1" leaves the part out. The words 0, 1, 0110 give
            // words to parts 1 and 2 and the mask 2 + 4 = 6.
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                e.rule_words[j] = APP_STRDUP("registry rule word", word);
                e.part_mask |= 1 << j;
            }
        }
    } else {
        e.part_mask = nads;
    }
    char text[100];
    const char *name = folder;
    char name_buf[100];
    if (Find_Keyword_and_Int("#NAME", f, nullptr) && read_text(f, text)) {
        std::snprintf(name_buf, sizeof name_buf, "%s", text);
        name = name_buf;
    }
    char service[100] = "Bauteil";
    if (Find_Keyword_and_Int("#SERVICE", f, nullptr) && read_text(f, text))
        std::snprintf(service, sizeof service, "%s", text);
    // A "#GROUP" text replaces one from "#SERVICE"; one line is read past before its quoted text.
    if (Find_Keyword_and_Int("#GROUP", f, nullptr)) {
        char skip[300];
        if (Nad_Read_Line(f, skip, sizeof skip) && read_text(f, text))
            std::snprintf(service, sizeof service, "%s", text);
    }
    e.name = APP_STRDUP("registry name", name);
    e.service = APP_STRDUP("registry service", service);
    // toupper is defined only for unsigned char values and EOF, so the cast keeps accented letters
    // valid.
    if (e.name)
        for (char *p = e.name; *p; p++)
            *p = (char)std::toupper((unsigned char)*p);
    e.app_number = number;
    // The table takes over the texts with this plain copy, so e must not be freed here.
    app_table[app_count++] = e;
    return 1;
}

static void scan_folder(const char *exec, const char *folder)
{
    char pattern[1024];
    if (std::snprintf(pattern, sizeof pattern, "%s\\%s\\APP*.DEF", exec, folder) >= (int)sizeof pattern)
        return;
    DOSFindRecord rec = {};
    if (DOSFindFirstFile(pattern, &rec) != 0) {
        DOSFindClose(&rec);
        return;
    }
    do {
        const char *file = rec.name;
        int number = 0;
        // The number starts after the three letters and has at most four characters: APP0123.DEF
        // gives 123. The length test comes first so that file + 3 stays inside the name. In this
        // do-while loop, continue still runs DOSFindNext and so moves on to the next file.
        if (!file || std::strlen(file) <= 3 || std::sscanf(file + 3, "%4d", &number) != 1 || number <= 0)
            continue;
        char path[1024];
        if (std::snprintf(path, sizeof path, "%s\\%s\\%s", exec, folder, file) >= (int)sizeof path)
            continue;
        FILE *f = Stdio_Fopen(path, "r");
        if (!f)
            continue;
        read_entry(f, folder, number);
        std::fclose(f);
    } while (DOSFindNext(&rec) == 0);
    DOSFindClose(&rec);
}

// Makes the entry of the host's application number current.
static int select_current(void)
{
    int number = CurOb_Application_Number();
    int found = -1;
    // Number 0 means no entry, so it is never searched for; if two files share a number, the one
    // read first wins.
    if (number != 0)
        for (int i = 0; i < app_count && found < 0; i++)
            if (app_table[i].app_number == number)
                found = i;
    if (found < 0) {
        app.has_entry = 0;
        app.entry_index = 0;
        app.app_number = 0;
        app.part_mask = APP_DEFAULT_PART_MASK;
        app.all_rules = 1;
    } else {
        app.has_entry = 1;
        app.entry_index = found;
        app.app_number = number;
        app.part_mask = app_table[found].part_mask;
        app.all_rules = 0;
    }
    return app.app_number;
}

void Read_App_Registry(void)
{
    // Only a completed scan sets the flag, so each early return below leaves the next call free to
    // try again.
    if (app.scanned)
        return;
    const char *exec = VYRGetEnv("EXEC");
    if (!exec)
        return;
    char pattern[1024];
    if (std::snprintf(pattern, sizeof pattern, "%s\\*.*", exec) >= (int)sizeof pattern)
        return;
    DOSFindRecord dirs = {};
    if (DOSFindFirstDirectory(pattern, &dirs) != 0) {
        DOSFindClose(&dirs);
        return;
    }
    do {
        if (dirs.name)
            scan_folder(exec, dirs.name);
    } while (DOSFindNext(&dirs) == 0);
    DOSFindClose(&dirs);
    app.app_number = -1;
    // A Get_App_Number before the scan finds an empty table and stores 0; selecting again with the
    // table filled replaces that answer.
    select_current();
    app.scanned = 1;
}

int Get_App_Number(void)
{
    // A stored 0 counts as an answer too, so the host is not asked again until the registry is
    // forgotten or scanned.
    if (app.app_number >= 0)
        return app.app_number;
    return select_current();
}

int Check_NAD_Rule(int part, int rule)
{
    if (!app.has_entry || part < 0 || part > 9 || app.entry_index < 0 || app.entry_index >= app_count)
        return 1;
    const char *word = app_table[app.entry_index].rule_words[part];
    // A part without a word gets 1 for every rule; whether the program uses the part is told by
    // the part mask.
    if (!word)
        return 1;
    if (rule < 0 || (size_t)rule >= std::strlen(word))
        return 0;
    // Any character but '0' switches the rule on: with the word 101, rules 0 and 2 give 1, rule 1
    // gives 0, and rule 3 is past the end and gives 0.
    return word[rule] != '0';
}

int Check_App_Rule_Words(void)
{
    if (!app.has_entry || app.entry_index < 0 || app.entry_index >= app_count)
        return 1;
    return app_table[app.entry_index].has_rule_words ? 1 : 0;
}

void Set_All_Rule_Flags(int *flags, int count, int value)
{
    for (int i = 0; i < count; i++)
        flags[i] = value;
}

int Set_Rule_Flags_From_Words(int part, int *flags, int count)
{
    Set_All_Rule_Flags(flags, count, 0);
    if (!Check_App_Rule_Words())
        return 0;
    // Without a current entry Check_NAD_Rule answers 1 throughout, so all flags are set.
    for (int i = 0; i < count; i++)
        flags[i] = Check_NAD_Rule(part, i) ? 1 : 0;
    return 1;
}

int App_All_Rules_Flag(void) { return app.all_rules; }

int Get_App_Part_Mask(void) { return app.part_mask; }

int Get_App_Registry_Count(void) { return app_count; }

const AppRegistryEntry *Get_App_Registry_Entry(int index)
{
    return index >= 0 && index < app_count ? &app_table[index] : nullptr;
}

void Set_App_Display_Choice(int has_entry, int index, int take)
{
    // An empty table forces the choice without entry, so app_table[index] below is read only for a
    // filled slot.
    if (app_count == 0)
        has_entry = 0;
    if (index < 0 || index >= app_count)
        index = 0;
    app.has_entry = has_entry ? 1 : 0;
    app.entry_index = index;
    // Without take only has_entry and entry_index have changed: Check_NAD_Rule follows the new
    // choice while Get_App_Part_Mask and Get_App_Number keep their former answers.
    if (!take)
        return;
    if (app.has_entry) {
        app.part_mask = app_table[index].part_mask;
        app.app_number = app_table[index].app_number;
    } else {
        app.part_mask = APP_DEFAULT_PART_MASK;
        app.app_number = 0;
    }
    app.all_rules = !app.has_entry;
}

static NadPartUseFct part_use_answer = nullptr;

void Set_NAD_Part_Use_Answer(NadPartUseFct fct) { part_use_answer = fct; }

void Reset_NAD_App_State(void)
{
    Forget_App_Registry();
    part_use_answer = nullptr;
    Reset_Display_Options_Position();
}

int Count_NAD_Part_Use(int use_id) { return part_use_answer ? part_use_answer(use_id) : 1; }

// Adds up the answers for the ids; with no function set each counts 1, so the four EC3 ids give 4.
static int count_uses(const int *ids, int n)
{
    int sum = 0;
    for (int i = 0; i < n; i++)
        sum += Count_NAD_Part_Use(ids[i]);
    return sum;
}

// Works only on a true array; inside count_uses ids is a pointer, which is why the callers pass
// the count.
#define COUNT_OF(a) (int)(sizeof(a) / sizeof((a)[0]))

int Count_NAD_EC0_Uses(void)
{
    static const int ids[] = {988, 989, 998, 999};
    return count_uses(ids, COUNT_OF(ids));
}

int Count_NAD_EC2_Uses(void)
{
    static const int ids[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
    return count_uses(ids, COUNT_OF(ids));
}

int Count_NAD_EC3_Uses(void)
{
    static const int ids[] = {211, 212, 213, 214};
    return count_uses(ids, COUNT_OF(ids));
}

int Count_NAD_EC5_Uses(void)
{
    static const int ids[] = {221, 222, 224, 225};
    return count_uses(ids, COUNT_OF(ids));
}

// No ids are listed for this part, so the count stays 0 even when an answer function is set.
int Count_NAD_EC6_Uses(void) { return 0; }

int Count_NAD_EC9_Uses(void)
{
    static const int ids[] = {261, 262};
    return count_uses(ids, COUNT_OF(ids));
}
