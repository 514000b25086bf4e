// Default and library profiles.
#include "material/stprof/stprofdef.h"

#include "kvixextr/seccheck/secdef.h"
#include "material/stprof/proflib.h"
#include "material/stprof/stprofval.h"
#include "vyrlib/names.h"

#include <cstring>

// Resets the profile and makes it the library profile of the name with the
// default material and its values.
static void init_library_default(SteelProfile *p, int type, const char *database_name, const char *table_name)
{
    if (!p)
        return;
    Reset_Profile(p);
    p->source = PROFILE_SOURCE_LIBRARY;
    p->type = type;
    ProfileLookup lookup;
    p->database = Init_Profile_Library(&lookup);
    // The flag set by the library start decides which spelling is searched, so the start has to
    // come before this choice.
    Find_Profile_In_Library(&lookup, p->database ? database_name : table_name);
    Fill_Profile_From_Library(&lookup, p);
    Trim_Both_Ends(p->name);
    // The material goes in before the values are computed, since their check also covers the
    // material.
    Init_Material_Defaults(&p->material);
    (void)Calc_Profile_Values(p, nullptr, 0, "");
}

void Init_Profile_HE280A(SteelProfile *p)
{
    init_library_default(p, PROFILE_H, "HE280A", "HE280A");
}

void Init_Profile_L150x100x10(SteelProfile *p)
{
    init_library_default(p, PROFILE_ANGLE, "L 150 X 100 X 10", "L150X100X10");
}

void Init_Profile_L120x10(SteelProfile *p)
{
    init_library_default(p, PROFILE_ANGLE, "L 120 X 10", "L120X10");
}

void Init_Profile_L100x10(SteelProfile *p)
{
    init_library_default(p, PROFILE_ANGLE, "L 100 X 10", "L100X10");
}

void Init_Profile_T100(SteelProfile *p)
{
    init_library_default(p, PROFILE_T, "T100", "T100");
}

void Init_Profile_R88x5(SteelProfile *p)
{
    init_library_default(p, PROFILE_TUBE, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}

CheckResult Init_Profile_Flat100x10(SteelProfile *p)
{
    if (!p)
        return CHECK_FAILED;
    Reset_Profile(p);
    p->source = PROFILE_SOURCE_PARAMETRIC;
    p->type = PROFILE_FLAT;
    p->h = 100.0;
    p->t_w = 10.0;
    Init_Material_Defaults(&p->material);
    return Calc_Profile_Values(p, nullptr, 0, "");
}

// The profile type of a section type and the name's first letter; 0 for a
// section type the profiles do not have.
static int type_of_section(int section_type, const char *name)
{
    // The name must not be null. An empty one yields the terminator, which matches no letter and
    // so takes the last choice of its case. For section type 0, "HE200A" gives PROFILE_H and
    // "IPE200" falls through to PROFILE_I.
    char first = name[0];
    switch (section_type) {
    case 0:
        return first == 'H'   ? PROFILE_H
               : first == 'D' ? PROFILE_DIL
               : first == 'S' ? PROFILE_S
               : first == 'W' ? PROFILE_W
                              : PROFILE_I;
    case 1:
        return PROFILE_RHS;
    case 2:
        return first == 'C' ? PROFILE_C : PROFILE_U;
    case 3:
        return first == 'T' ? PROFILE_T : PROFILE_HALF_I;
    case 4:
        return PROFILE_ANGLE;
    case 5:
        return PROFILE_Z;
    case 6:
        return PROFILE_TUBE;
    default:
        return PROFILE_DEFAULT;
    }
}

int Load_Library_Profile(SteelProfile *p, const char *name, int type)
{
    if (!p)
        return 0;
    const int found = Fill_Library_Profile(p, name);
    // Type and material are set after the fill, because the fill resets the whole profile and
    // would wipe them.
    p->type = type;
    Init_Material_Defaults(&p->material);
    return found;
}

int Fill_Library_Profile(SteelProfile *p, const char *name)
{
    if (!p)
        return 0;
    char wanted[PROFILE_NAME_SIZE];
    // The name is copied before the reset, so a caller may pass the profile's own name field. A
    // null name becomes an empty one, and anything beyond 39 characters is cut off.
    std::snprintf(wanted, sizeof wanted, "%s", name ? name : "");
    Reset_Profile(p);
    p->source = PROFILE_SOURCE_LIBRARY;
    ProfileLookup lookup;
    p->database = Init_Profile_Library(&lookup);
    Find_Profile_In_Library(&lookup, wanted);
    Fill_Profile_From_Library(&lookup, p);
    return lookup.record ? 1 : 0;
}

IoResult Set_Profile_From_Library(SteelProfile *p, const char *name)
{
    if (!p)
        return IO_FAILED;
    // The lookup fills a separate profile, so the caller's material in p is still there for the
    // second half to keep. A failed lookup is not tested here; the outcome depends on the type
    // derived from the stored name.
    SteelProfile filled;
    (void)Fill_Library_Profile(&filled, name);
    return Set_Profile_From_Filled(p, &filled);
}

IoResult Set_Profile_From_Filled(SteelProfile *p, const SteelProfile *filled)
{
    if (!p || !filled)
        return IO_FAILED;
    // Saved first because the assignment below overwrites the whole record, material included.
    MaterialRecord material = p->material;
    *p = *filled;
    char found[PROFILE_NAME_SIZE];
    // The type rule works on a trimmed copy, so p->name keeps its padding.
    std::memcpy(found, p->name, sizeof found);
    found[PROFILE_NAME_SIZE - 1] = '\0';
    Trim_Both_Ends(found);
    int type = type_of_section(Get_Section_Type_Of_Profile(found), found);
    if (type == PROFILE_DEFAULT)
        return IO_FAILED;
    p->type = type;
    Copy_Material(&material, &p->material);
    // For a C channel from the rolled-profile table, the larger radius ends up as the root radius
    // r: r = 8 with r2 = 16 becomes r = 16, r2 = 8. This must precede the value calculation, which
    // reads the finished shape.
    if (!p->database && type == PROFILE_C && p->r2 > p->r) {
        double r = p->r;
        p->r = p->r2;
        p->r2 = r;
    }
    (void)Calc_Profile_Values(p, nullptr, 0, "");
    return IO_OK;
}

int Check_Profile_Type_Of_Name(const char *name, int *type)
{
    if (!name || !type)
        return 0;
    char trimmed[PROFILE_NAME_SIZE];
    std::snprintf(trimmed, sizeof trimmed, "%s", name);
    Trim_Both_Ends(trimmed);
    int section = Get_Section_Type_Of_Profile(trimmed);
    int wanted = type_of_section(section, trimmed);
    if (wanted == PROFILE_DEFAULT)
        return 0;
    if (*type == PROFILE_DEFAULT) {
        *type = wanted;
        return 1;
    }
    // A preset type is compared by section group, not by the exact type: "HE200A" also accepts
    // PROFILE_I, although an unset type would become PROFILE_H.
    switch (section) {
    case 0:
        return Is_Profile_I_Like(*type);
    case 2:
        return *type == PROFILE_C || *type == PROFILE_U;
    case 3:
        return *type == PROFILE_T || *type == PROFILE_HALF_I;
    default:
        return *type == wanted;
    }
}

void Set_Profile_From_Plate(const PlateRecord *plate, SteelProfile *p)
{
    if (!plate || !p)
        return;
    Reset_Profile(p);
    p->source = PROFILE_SOURCE_PARAMETRIC;
    p->type = PROFILE_FLAT;
    // The plate's width becomes the bar's height, so the flat bar stands upright with its
    // thickness as t_w.
    p->h = plate->b;
    p->t_w = plate->t;
    Copy_Material(&plate->mat, &p->material);
    (void)Calc_Profile_Values(p, nullptr, 0, "");
}

double Calc_Angle_Net_Area(const SteelProfile *p, int leg, double n, double d, double t)
{
    if (!p)
        return 0.0;
    double area = p->A;
    if (p->type == PROFILE_ANGLE) {
        // The 0.1 mm margin keeps nearly equal legs from counting as unequal. With h = 150 and
        // b_fo = 100, the second leg qualifies because 100 < 149.9, while leg 0 keeps the full
        // area.
        bool second_shorter = leg != 0 && p->b_fo < p->h - 0.1;
        bool first_shorter = leg == 0 && p->h < p->b_fo - 0.1;
        if (second_shorter || first_shorter) {
            SteelProfile equal;
            // Working on a copy leaves the caller's profile unchanged. For 150 x 100 x 10 and the
            // second leg, the copy becomes 100 x 100 x 10 and its recomputed area is used.
            Copy_Profile(p, &equal);
            if (second_shorter) {
                equal.h = equal.b_fo;
                equal.t_w = equal.t_fo;
            } else {
                equal.b_fo = equal.h;
                equal.t_fo = equal.t_w;
            }
            (void)Calc_Profile_Values(&equal, nullptr, 0, "");
            area = equal.A;
        }
    }
    // The deduction applies to every profile type: two 18 mm holes in a 10 mm plate take off 360
    // mm².
    return area - n * d * t;
}
