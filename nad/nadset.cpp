#include "nad/nadset.h"

#include <cstdio>
#include <cstring>

// The set in force. Its header is -1 until a set is loaded.
static NadParamSet nad_set = {-1, -1, -1, "", {}};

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
    Init_NAD_EC3(&set->ec3);
}

void Init_NAD_Set_DE(NadParamSet *set)
{
    if (!set)
        return;
    _Set_Header(set, 18, 1, NAD_NAME_GERMAN);
    Init_NAD_EC3_DE(&set->ec3);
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
        Reset_NAD_Set(&nad_set);
        return 0;
    }
    // Every other name falls back to the German set.
    _Choose_Name(NAD_NAME_GERMAN);
    nad_active_flag_index = 18;
    Init_NAD_Set_DE(&nad_set);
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
        Reset_NAD_Set(&nad_set);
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

NadEC3Params *Get_NAD_EC3_Params(void) { return &_Set_In_Force()->ec3; }
