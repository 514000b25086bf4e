// The profile library for the steel profiles: switched on once, looked up
// by name, and a profile filled from its entry in millimetres.
#include "material/stprof/proflib.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/consts.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profilman.h"
#include "vyrlib/names.h"

static int library_initialised = 0;
static int library_available = 0;

void Reset_Profile_Library_State(void)
{
    library_initialised = 0;
    library_available = 0;
}

int Init_Profile_Library(ProfileLookup *lookup)
{
    if (!library_initialised) {
        Enable_Profile_Manager();
        library_available = Check_Profile_Manager_Active() ? 1 : 0;
        DWQB_Force_Outline = 1;
        DWQB_Force_Face_Fibres = 1;
        library_initialised = 1;
    }
    if (lookup) {
        lookup->name[0] = '\0';
        lookup->record = nullptr;
    }
    return library_available;
}

// Copies the name trimmed at both ends into buf (cut to its size).
static void copy_trimmed(const char *name, char *buf, size_t size)
{
    std::snprintf(buf, size, "%s", name);
    Trim_Both_Ends(buf);
}

void Find_Profile_In_Library(ProfileLookup *lookup, const char *name)
{
    if (!lookup || !name)
        return;
    char trimmed[PROFILE_NAME_SIZE];
    copy_trimmed(name, trimmed, sizeof trimmed);
    lookup->record = Read_Profil_Record_By_Name(trimmed);
    if (lookup->record)
        std::memcpy(lookup->name, trimmed, sizeof lookup->name);
    lookup->name[sizeof lookup->name - 1] = '\0';
    Pad_String(lookup->name, PROFILE_NAME_SIZE);
}

// The shortest decimal of at most 7 significant digits that the float stands for.
static double decimal_of(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", (double)value);
    return std::strtod(text, nullptr);
}

void Fill_Profile_From_Library(ProfileLookup *lookup, SteelProfile *profile)
{
    if (!lookup || !profile)
        return;
    if (!lookup->record) {
        char own[PROFILE_NAME_SIZE];
        std::memcpy(own, lookup->name, sizeof own);
        own[sizeof own - 1] = '\0';
        Find_Profile_In_Library(lookup, own);
    }
    SteelProfile &p = *profile;
    const ProfilLibraryEntry *e = lookup->record;
    if (!e) {
        std::snprintf(p.name, sizeof p.name, "???");
        p.rolled = 0;
        p.h = p.t_w = p.b_fo = p.t_fo = p.b_fu = p.t_fu = p.r = p.r2 = 0.0;
        p.A = p.y_s = p.z_s = p.y_M = p.z_M = p.I_y = p.I_z = p.I_yz = p.I_T = p.I_w = 0.0;
        p.alpha = p.W_pl_y = p.W_pl_z = 0.0;
    } else {
        // Library value k (numbered from 1 after the name) is values[k - 1],
        // taken as the decimal number the table holds rather than the
        // nearest single-precision float (0.71 cm, not 0.709999979 cm).
        auto L = [e](int k) { return decimal_of(e->values[k - 1]); };
        p.h = 10.0 * L(1);
        p.b_fo = p.b_fu = 10.0 * L(2);
        p.t_w = 10.0 * L(3);
        p.t_fo = p.t_fu = 10.0 * L(4);
        p.rolled = 1;
        p.r = 10.0 * L(26);
        if (p.r < 0.01)
            p.r = 10.0 * L(4);
        p.r2 = 10.0 * L(27);
        if (p.r2 < 0.0)
            p.r2 = 0.0;
        std::memcpy(p.name, lookup->name, sizeof p.name);
        p.name[sizeof p.name - 1] = '\0';
        p.A = 100.0 * L(5);
        p.y_s = -10.0 * L(8);
        p.z_s = 10.0 * (L(1) - L(7));
        p.y_M = p.z_M = 0.0;
        p.I_y = 10000.0 * L(10);
        p.I_z = 10000.0 * L(11);
        p.alpha = std::atan(L(9)) * RAD_TO_DEG;
        p.I_yz = std::fabs(p.alpha) <= 0.01 ? 0.0 : 5000.0 * (L(14) - L(19)) * std::sin(-2.0 * p.alpha * DEG_TO_RAD);
        p.I_T = 10000.0 * L(24);
        p.I_w = 1000000.0 * L(25);
        p.W_pl_y = 1000.0 * L(17);
        p.W_pl_z = 1000.0 * L(22);
    }
    Pad_String(p.name, PROFILE_NAME_SIZE);
}
