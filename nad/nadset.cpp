#include "nad/nadset.h"

#include <cstdio>
#include <cstring>

// The set in force. Its header is -1 until a set is loaded.
static NadParamSet nad_set = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};

// The EC1 table definitions of the set in force are read at its first reset.
static int ec1_defs_pending = 1;

// The chosen set's name (quoted names of up to 99 characters) and whether a
// set has been chosen at all.
static char nad_active_name[100];
static int nad_name_chosen = 0;
static int nad_active_flag_index = -1;

static void _Set_Header(NadParamSet *set, int flag_index, int national_code, const char *name)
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
    _Set_Header(set, 19, 0, "EC-Standard");
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC1(&set->ec1);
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
    _Set_Header(set, 18, 1, NAD_NAME_GERMAN);
    Init_NAD_EC0(&set->ec0);
    Init_NAD_EC1(&set->ec1);
    Read_NAD_EC1_By_Name(0, NAD_NAME_GERMAN, &set->ec1);
    Set_NAD_EC1_Code(&set->ec1, 1);
    Init_NAD_EC2_DE(&set->ec2);
    Set_NAD_EC2_Code(&set->ec2, 1);
    Init_NAD_EC3_DE(&set->ec3);
    Init_NAD_EC5(&set->ec5);
    Set_NAD_EC5_Code(&set->ec5, 1);
    Init_NAD_EC6_DE(&set->ec6);
    Init_NAD_EC9_DE(&set->ec9);
}

// Resets the set in force, reading the EC1 table definitions the first time.
static void _Reset_In_Force(void)
{
    if (ec1_defs_pending)
        Read_NAD_EC1_Table_Defs(&nad_set.ec1);
    Reset_NAD_Set(&nad_set);
    ec1_defs_pending = 0;
}

static void _German_In_Force(void)
{
    if (ec1_defs_pending)
        Read_NAD_EC1_Table_Defs(&nad_set.ec1);
    ec1_defs_pending = 0;
    Init_NAD_Set_DE(&nad_set);
}

static void _Choose_Name(const char *name)
{
    std::snprintf(nad_active_name, sizeof nad_active_name, "%s", name);
    nad_name_chosen = 1;
}

int Read_Active_NAD_Set(void)
{
    if (nad_name_chosen && std::strcmp(nad_active_name, NAD_NAME_RECOMMENDED) == 0) {
        nad_active_flag_index = 19;
        _Reset_In_Force();
        return 0;
    }
    // Every other name falls back to the German set.
    _Choose_Name(NAD_NAME_GERMAN);
    nad_active_flag_index = 18;
    _German_In_Force();
    return 0;
}

int Set_NAD_By_Name(const char *name)
{
    if (!name || std::strcmp(name, "lokale Definitionen") == 0)
        name = NAD_NAME_GERMAN;
    _Choose_Name(name);
    Read_Active_NAD_Set();
    return 0;
}

// Makes sure a set is chosen and loaded.
static void _Preamble(void)
{
    if (!nad_name_chosen) {
        _Choose_Name(NAD_NAME_GERMAN);
        Read_Active_NAD_Set();
    }
}

// The part getters also reset a set whose header says that none is loaded.
static NadParamSet *_Set_In_Force(void)
{
    _Preamble();
    if (nad_set.flag_index < 0)
        _Reset_In_Force();
    return &nad_set;
}

const char *Get_NAD_Name(void)
{
    _Preamble();
    return nad_active_name;
}

const char *Get_NAD_Display_Name(void)
{
    static char display[64];
    _Preamble();
    if (std::strcmp(nad_active_name, NAD_NAME_GERMAN) == 0 ||
        std::strcmp(nad_active_name, NAD_NAME_RECOMMENDED) == 0)
        return nad_active_name;
    std::snprintf(display, sizeof display, "%.43s (benutzerdefiniert)", nad_active_name);
    return display;
}

int Get_NAD_Flag_Index(void)
{
    _Preamble();
    return nad_active_flag_index;
}

int Get_NAD_National_Code(void) { return _Set_In_Force()->national_code; }

NadEC0Params *Get_NAD_EC0_Params(void) { return &_Set_In_Force()->ec0; }
NadEC1Tables *Get_NAD_EC1_Tables(void) { return &_Set_In_Force()->ec1; }
NadEC2Params *Get_NAD_EC2_Params(void) { return &_Set_In_Force()->ec2; }
NadEC3Params *Get_NAD_EC3_Params(void) { return &_Set_In_Force()->ec3; }
NadEC5Params *Get_NAD_EC5_Params(void) { return &_Set_In_Force()->ec5; }
NadEC6Params *Get_NAD_EC6_Params(void) { return &_Set_In_Force()->ec6; }
NadEC9Params *Get_NAD_EC9_Params(void) { return &_Set_In_Force()->ec9; }
