// The steel profile record: reset, copied, compared, its name normalised,
// its type families and thicknesses, its flanges mirrored.
#include "material/stprof/stprof.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/stprof/proflib.h"
#include "vyrlib/names.h"

const char Profile_Type_Names[PROFILE_TYPE_COUNT][PROFILE_TYPE_NAME_SIZE] = {
    "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
    "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
    "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    ",
};

// Two profile lengths within this distance are equal (mm).
static const double LENGTH_TOLERANCE = 0.01;

// The limit itself still counts as equal. Equality does not carry over: 8.000 matches 8.008 and
// 8.008 matches 8.016, but 8.000 and 8.016 differ. A NaN matches nothing, not even itself.
static int same_length(double a, double b)
{
    return std::fabs(a - b) <= LENGTH_TOLERANCE;
}

void Reset_Profile(SteelProfile *profile)
{
    if (!profile)
        return;
    SteelProfile &p = *profile;
    p.source = PROFILE_SOURCE_PARAMETRIC;
    p.type = PROFILE_DEFAULT;
    p.h = p.t_w = p.b_fo = p.t_fo = p.b_fu = p.t_fu = p.b_uo = p.b_uu = 0.0;
    p.rolled = 0;
    p.r = p.r2 = p.a_o = p.a_u = 0.0;
    p.full_pen_o = p.full_pen_u = p.hot_finished = 0;
    p.d_w = p.c_fo = p.c_fu = p.A_vy = p.A_vz = p.A = p.U = 0.0;
    p.y_s = p.z_s = p.y_M = p.z_M = 0.0;
    p.I_y = p.I_z = p.I_yz = p.I_T = p.I_w = p.alpha = 0.0;
    p.W_pl_y = p.W_pl_z = 0.0;
    p.doubly_symmetric = 0;
    Init_Material(&p.material);
    // Without a lookup this only asks whether the database is in use, but the first call of a run
    // also switches the library on, so resetting a profile can have that side effect.
    p.database = Init_Profile_Library(nullptr);
    // The name is emptied before the padding, so an unused name is a run of blanks rather than an
    // empty string; Compare_Profile compares names with their blanks.
    p.name[0] = '\0';
    Pad_String(p.name, PROFILE_NAME_SIZE);
}

// Moves the letters after "HE" behind the digits: "HEA 280" becomes "HE 280A". The work is done on
// a trimmed upper-case copy, and a name that does not fit the pattern returns untouched, with its
// own case and blanks.
void Normalize_Profile_Name(char *name)
{
    if (!name)
        return;
    char copy[PROFILE_NAME_SIZE * 4];
    size_t length = std::strlen(name);
    if (length >= sizeof copy)
        return;  // no library name is that long
    std::memcpy(copy, name, length + 1);
    Convert_To_Upper(copy);
    Trim_Both_Ends(copy);
    size_t n = std::strlen(copy);
    // A name ending in a letter is left alone, so an already rewritten "HE 280A" does not change
    // on a second call. The unsigned cast makes bytes above 127 count as letters instead of as
    // negative values below 'A'.
    if (n < 3 || copy[0] != 'H' || copy[1] != 'E' || (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M') ||
        (unsigned char)copy[n - 1] >= 'A')
        return;
    char rewritten[sizeof copy];
    size_t k = 0;
    rewritten[k++] = 'H';
    rewritten[k++] = 'E';
    // Two passes, first the digits, blanks and signs, then the letters, each keeping its order.
    // Every character from index 2 on is taken exactly once, so the result again has n characters.
    for (size_t i = 2; i < n; i++)
        if ((unsigned char)copy[i] < 'A')
            rewritten[k++] = copy[i];
    for (size_t i = 2; i < n; i++)
        if ((unsigned char)copy[i] >= 'A')
            rewritten[k++] = copy[i];
    // The text stood behind leading blanks: the characters of the old text
    // beyond the rewritten one become blanks, so that nothing of it is left
    // doubled behind the new text.
    size_t lead = std::strspn(name, " ");
    // The rewritten text has no terminator, hence the copy by count. As n is at most the old
    // length, the caller's buffer is not outgrown and its own terminator stays. For "  HEA 280"
    // seven characters are written and the last two become blanks.
    std::memcpy(name, rewritten, n);
    for (size_t i = n; i < lead + n && i < length; i++)
        name[i] = ' ';
}

// Copying onto itself must return before the reset, which would wipe the source. A null source
// leaves the destination reset. A field added to the record needs a line here as well, otherwise
// it keeps its reset value; the database flag deliberately has none.
void Copy_Profile(const SteelProfile *src, SteelProfile *dst)
{
    if (!dst || src == dst)
        return;
    Reset_Profile(dst);
    if (!src)
        return;
    SteelProfile &d = *dst;
    const SteelProfile &s = *src;
    d.source = s.source;
    d.type = s.type;
    std::memcpy(d.name, s.name, sizeof d.name);
    d.name[sizeof d.name - 1] = '\0';
    d.h = s.h;
    d.t_w = s.t_w;
    d.b_fo = s.b_fo;
    d.t_fo = s.t_fo;
    d.b_fu = s.b_fu;
    d.t_fu = s.t_fu;
    d.b_uo = s.b_uo;
    d.b_uu = s.b_uu;
    d.rolled = s.rolled;
    d.r = s.r;
    d.r2 = s.r2;
    d.a_o = s.a_o;
    d.a_u = s.a_u;
    d.full_pen_o = s.full_pen_o;
    d.full_pen_u = s.full_pen_u;
    d.hot_finished = s.hot_finished;
    d.d_w = s.d_w;
    d.c_fo = s.c_fo;
    d.c_fu = s.c_fu;
    d.A_vy = s.A_vy;
    d.A_vz = s.A_vz;
    d.A = s.A;
    d.U = s.U;
    d.y_s = s.y_s;
    d.z_s = s.z_s;
    d.y_M = s.y_M;
    d.z_M = s.z_M;
    d.I_y = s.I_y;
    d.I_z = s.I_z;
    d.I_yz = s.I_yz;
    d.I_T = s.I_T;
    d.I_w = s.I_w;
    d.alpha = s.alpha;
    d.W_pl_y = s.W_pl_y;
    d.W_pl_z = s.W_pl_z;
    d.doubly_symmetric = s.doubly_symmetric;
    Copy_Material(&s.material, &d.material);
}

// Compares what defines the profile, not the section values derived from it. For a source other
// than parametric or library, only the source and the material decide.
SameResult Compare_Profile(const SteelProfile *a, const SteelProfile *b)
{
    if (!a || !b)
        return COMPARE_DIFFERENT;
    int same = a->source == b->source;
    if (a->source == PROFILE_SOURCE_PARAMETRIC || a->source == PROFILE_SOURCE_LIBRARY) {
        same = same && a->type == b->type && std::strncmp(a->name, b->name, PROFILE_NAME_SIZE) == 0 &&
               same_length(a->h, b->h) && same_length(a->t_w, b->t_w) && same_length(a->b_fo, b->b_fo) &&
               same_length(a->b_uo, b->b_uo) && same_length(a->t_fo, b->t_fo) && same_length(a->b_fu, b->b_fu) &&
               same_length(a->b_uu, b->b_uu) && same_length(a->t_fu, b->t_fu) && a->rolled == b->rolled;
        // Reading one side is enough: if the two rolled flags differ, same is already 0. Root
        // radii count only for rolled profiles, weld throats and penetration flags only for welded
        // ones.
        if (a->rolled)
            same = same && same_length(a->r, b->r) && same_length(a->r2, b->r2);
        else
            same = same && same_length(a->a_o, b->a_o) && same_length(a->a_u, b->a_u) &&
                   a->full_pen_o == b->full_pen_o && a->full_pen_u == b->full_pen_u;
        same = same && a->hot_finished == b->hot_finished;
    }
    if (!Compare_Material(&a->material, &b->material))
        return COMPARE_DIFFERENT;
    return same ? COMPARE_SAME : COMPARE_DIFFERENT;
}

int Is_Profile_I_Like(int type)
{
    return type == PROFILE_I || type == PROFILE_H || type == PROFILE_DIL || type == PROFILE_S || type == PROFILE_W;
}

// The family code stands for its group, and the relation is one-way: family PROFILE_U accepts
// PROFILE_C, but family PROFILE_C accepts only itself.
int Is_Profile_Type_Family(int family, int type)
{
    switch (family) {
    case PROFILE_I:
        return Is_Profile_I_Like(type);
    case PROFILE_T:
        return type == PROFILE_T || type == PROFILE_HALF_I;
    case PROFILE_U:
        return type == PROFILE_C || type == PROFILE_U;
    case PROFILE_TUBE:
        return type == PROFILE_RHS || type == PROFILE_TUBE;
    default:
        return family == type;
    }
}

// Largest (max 1) or smallest (max 0) plate thickness.
static double plate_thickness(const SteelProfile *p, int max)
{
    if (!p || p->source == PROFILE_SOURCE_IMPORTED)
        return 0.0;
    auto pick = [max](double a, double b) { return max ? std::max(a, b) : std::min(a, b); };
    switch (p->type) {
    case PROFILE_FLAT:
        // The smaller side is the thickness whichever way the flat lies, so 10 x 200 and 200 x 10
        // both give 10, for the largest and the smallest alike.
        return std::min(p->h, p->t_w);
    case PROFILE_ROUND:
        return p->h;
    case PROFILE_ANGLE: case PROFILE_C: case PROFILE_RHS: case PROFILE_T: case PROFILE_U:
    case PROFILE_Z: case PROFILE_HALF_I: case PROFILE_TRAPEZOID:
        return pick(p->t_w, p->t_fo);
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W: case PROFILE_BOX:
        // Both flanges and the web take part: flanges of 13 and a web of 8 give 13 as largest and
        // 8 as smallest.
        return pick(pick(p->t_fo, p->t_fu), p->t_w);
    case PROFILE_TUBE:
        return p->t_w;
    default:
        // Callers get 0 for a type without a known plate, the same answer as for a null or
        // imported profile.
        return 0.0;
    }
}

double Get_Profile_Max_Thickness(const SteelProfile *profile)
{
    return plate_thickness(profile, 1);
}

double Get_Profile_Min_Thickness(const SteelProfile *profile)
{
    return plate_thickness(profile, 0);
}

// Only a parametric profile is changed, and the lower flange's previous values are lost.
void Mirror_Profile_Flanges(SteelProfile *profile)
{
    if (!profile || profile->source != PROFILE_SOURCE_PARAMETRIC)
        return;
    SteelProfile &p = *profile;
    if (Is_Profile_I_Like(p.type) || p.type == PROFILE_BOX) {
        p.b_fu = p.b_fo;
        p.t_fu = p.t_fo;
        // A rolled section has no flange welds to mirror, so its a_u is left as it was.
        if (!p.rolled)
            p.a_u = p.a_o;
    } else if (p.type == PROFILE_ANGLE || p.type == PROFILE_TRAPEZOID) {
        // These types take the web thickness for both flanges, after which the largest and
        // smallest thickness are the same.
        p.t_fo = p.t_w;
        p.t_fu = p.t_w;
    }
}
