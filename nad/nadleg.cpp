// The old national-annex sets: the single-file list NADs-EC2.DEF and the
// copy of a set that old input files carry.
#include "nad/nadleg.h"

#include <cmath>
#include <cstring>

#include "host/hostenv.h"
#include "nad/nadec0.h"
#include "nad/nadfmt.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

static struct {
    NadLegacySet *first, *last;
    int count;
    NadLegacySet *selected;
    int read;
    int local_unreadable; // the set behind the old key of the last file read could not be read whole
} legacy = {nullptr, nullptr, 0, nullptr, 0, 0};

// The default old load factors: those of the EN 1990 part for buildings.
static void default_load_factors(double *lf)
{
    NadEC0Params ec0;
    Init_NAD_EC0(&ec0);
    int k = 0;
    for (int s = 0; s < 4; s++)
        for (int a = 0; a < 7; a++)
            for (int j = 0; j < 2; j++)
                lf[k++] = ec0.build_gamma_F[s][a][j];
    for (int row = 0; row < 12; row++)
        for (int j = 0; j < 3; j++)
            lf[k++] = ec0.build_psi[row][j];
}

static NadLegacySet *new_node(void)
{
    NadLegacySet *n =
        (NadLegacySet *)Alloc_Zeroed_Block(__FILE__, __LINE__, "legacy NAD", 1, sizeof(NadLegacySet));
    if (!n)
        return nullptr;
    n->prev = legacy.last;
    if (legacy.last)
        legacy.last->next = n;
    else
        legacy.first = n;
    legacy.last = n;
    legacy.count++;
    return n;
}

static void recommended_parts(NadLegacySet *n)
{
    Init_NAD_EC2(&n->ec2);
    Init_NAD_EC3(&n->ec3);
    Init_NAD_EC5(&n->ec5);
}

NadLegacySet *Add_Legacy_NAD_Node(void)
{
    NadLegacySet *n = new_node();
    if (!n)
        return nullptr;
    n->flag_index = 19;
    n->user_set = 1;
    std::snprintf(n->name, sizeof n->name, "%s", "EC-Standardparameter");
    recommended_parts(n);
    default_load_factors(n->load_factors);
    legacy.selected = n;
    return n;
}

ReadResult Read_Legacy_Load_Factors(FILE *f, double *lf)
{
    int v;
    if (!f || !lf || Nad_Scan_Int(f, &v) != NAD_SCAN_OK)
        return READ_FAILED;
    NadIn in = {f, 1};
    Nad_Get_Doubles(&in, lf, 14);
    if (v > 0)
        Nad_Get_Doubles(&in, lf + 14, 42);
    Nad_Get_Doubles(&in, lf + 56, 36);
    return Read_Ok_If(in.ok);
}

// Reads the parts of a set and, when the next word is "Lastfaktoren", its
// load factors. Any other word is left where it stands (it may begin the next
// set). false when a part or the load factors could not be read whole.
static bool read_set_parts(FILE *f, NadLegacySet *n)
{
    // A part that cannot be read keeps its recommended values: the old list
    // is taken over as far as it goes.
    recommended_parts(n);
    bool whole = Read_NAD_EC2(f, &n->ec2) == NAD_READ_OK;
    whole = Read_NAD_EC3(f, &n->ec3, 0) == NAD_READ_OK && whole;
    whole = Read_NAD_EC5(f, &n->ec5, 0) == NAD_READ_OK && whole;
    long at = std::ftell(f);
    char word[100];
    if (Nad_Scan_Word(f, word, sizeof word) == NAD_SCAN_OK && std::strcmp(word, "Lastfaktoren") == 0)
        whole = Read_Legacy_Load_Factors(f, n->load_factors) == READ_OK && whole; // as far as the block goes
    else if (at >= 0)
        std::fseek(f, at, SEEK_SET);
    return whole;
}

NadLegacySet *Read_Legacy_NAD_List(void)
{
    NadLegacySet *built_in = Add_Legacy_NAD_Node();
    if (built_in)
        built_in->user_set = 0;
    const char *dram = VYRGetEnv("DRAM");
    char path[1024];
    FILE *f = nullptr;
    if (dram && std::snprintf(path, sizeof path, "%s\\NADs-EC2.DEF", dram) < (int)sizeof path)
        f = Stdio_Fopen(path, "r");
    if (f) {
        char line[200];
        while (Nad_Read_Line(f, line, sizeof line)) {
            if (std::strncmp(line, "#NAD", 4) != 0)
                continue;
            NadLegacySet *n = Add_Legacy_NAD_Node();
            if (!n)
                break;
            (void)Nad_Scan_Int(f, &n->flag_index);   // without a number the node keeps its flag
            char name[100];
            (void)Read_Quoted_String(f, name);   // no name: an empty one
            std::snprintf(n->name, sizeof n->name, "%.25s", name);
            read_set_parts(f, n);
        }
        std::fclose(f);
    }
    NadLegacySet *german = nullptr;
    for (NadLegacySet *n = legacy.first; n && !german; n = n->next)
        if (n->flag_index == 18)
            german = n;
    legacy.selected = german ? german : legacy.first;
    legacy.read = 1;
    return german;
}

static int same_load_factors(const NadLegacySet *a, const NadLegacySet *b)
{
    for (int i = 0; i < NAD_LEGACY_LOAD_FACTORS; i++)
        if (Nad_Differs(a->load_factors[i], b->load_factors[i]))
            return 0;
    return 1;
}

// A set of the list stands for the file's own set only with equal values in
// every part and load factor (and equal national codes): a set that merely
// shares a national annex would replace the file's values.
static int matches(const NadLegacySet *n, const NadLegacySet *local)
{
    return Compare_NAD_EC2(&n->ec2, &local->ec2) == DIFF_NONE && Compare_NAD_EC3(&n->ec3, &local->ec3) == DIFF_NONE &&
           Compare_NAD_EC5(&n->ec5, &local->ec5) == DIFF_NONE && same_load_factors(n, local) &&
           n->ec2.national_code == local->ec2.national_code && n->ec3.national_code == local->ec3.national_code &&
           n->ec5.national_code == local->ec5.national_code;
}

// Takes the last node (the file's own set) off the list again.
static void drop_last(NadLegacySet *local)
{
    legacy.last = local->prev;
    if (legacy.last)
        legacy.last->next = nullptr;
    else
        legacy.first = nullptr;
    legacy.count--;
    Free_Block(__FILE__, __LINE__, "legacy NAD", local);
}

ReadResult Read_Legacy_Local_NAD(FILE *f)
{
    legacy.local_unreadable = 0;
    NadLegacySet *local = new_node();
    if (!local) {
        legacy.local_unreadable = 1; // the file's values cannot be held: nothing stands in for them
        return READ_OK;
    }
    local->flag_index = 17;
    local->user_set = 2;
    std::snprintf(local->name, sizeof local->name, "%s", "lokale Definitionen");
    default_load_factors(local->load_factors);
    if (!f || !read_set_parts(f, local)) {
        // Values read in part are no set: the file is refused, and no other
        // set is chosen in their name.
        legacy.local_unreadable = 1;
        drop_last(local);
        return READ_OK;
    }
    legacy.selected = local;
    for (NadLegacySet *n = legacy.first; n && n != local; n = n->next) {
        if (!matches(n, local))
            continue;
        legacy.selected = n;
        drop_last(local);
        break;
    }
    return READ_OK;
}

ReadResult Read_Legacy_NAD_Key(FILE *f)
{
    if (!legacy.read)
        Read_Legacy_NAD_List();
    if (f && Find_Keyword_and_Int("ACTIV_NAD_EC2", f, nullptr))
        return Read_Legacy_Local_NAD(f);
    return READ_FAILED;
}

const char *Get_Legacy_NAD_Name(void)
{
    if (!legacy.read)
        Read_Legacy_NAD_List();
    return legacy.selected ? legacy.selected->name : "*** unbekannt ***";
}

int Get_Legacy_NAD_Count(void) { return legacy.count; }

const NadLegacySet *Get_Legacy_NAD_First(void) { return legacy.first; }

void Free_Legacy_NAD_List(void)
{
    NadLegacySet *n = legacy.first;
    while (n) {
        NadLegacySet *next = n->next;
        Free_Block(__FILE__, __LINE__, "legacy NAD", n);
        n = next;
    }
    legacy.first = legacy.last = legacy.selected = nullptr;
    legacy.count = 0;
    legacy.read = 0;
    legacy.local_unreadable = 0;
}

int Is_Legacy_Local_NAD_Unreadable(void) { return legacy.local_unreadable; }

ReadResult Read_NAD_Selection(FILE *f)
{
    if (!Read_Legacy_NAD_Key(f)) {
        Read_NAD_Name_Key(f);
        return READ_OK;
    }
    if (legacy.local_unreadable)
        return READ_FAILED;
    const NadLegacySet *n = legacy.selected;
    if (n && n->user_set == 2) {
        // The file's own values, under its own name.
        NadEC0Params ec0;
        Init_NAD_EC0(&ec0);
        int k = 0;
        for (auto &situation : ec0.build_gamma_F)
            for (auto &action : situation)
                for (double &v : action)
                    v = n->load_factors[k++];
        for (auto &row : ec0.build_psi)
            for (int j = 0; j < 3; j++)
                row[j] = n->load_factors[k++];
        Set_NAD_Local_Set(&ec0, &n->ec2, &n->ec3, &n->ec5);
        return READ_OK;
    }
    (void)Set_NAD_By_Name(Get_Legacy_NAD_Name());
    return READ_OK;
}
