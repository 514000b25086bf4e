// Selection of the methods of a section check. Each option value of the
// check data holds the DIN 18800 choices in its low and the EN choices in
// its high 16 bits; the options word's code set picks the half.
#include "kvixextr/seccheck/secmethod.h"

#include "kvixextr/profil/profil.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secparts.h"

#include <cstring>

namespace {
// Plastic method selector values.
enum { SELECT_INTERACTION = 1, SELECT_TSV = 3, SELECT_PLO = 4, SELECT_TSV_EX = 5 };

// Options word bits.
constexpr int OPT0_NO_BUCKLING_1 = 0x10000;  // no first-axis buckling (3D: no second either)
constexpr int OPT0_ONLY_BUCKLING = 0x20000;  // no section checks
constexpr int OPT0_NO_BUCKLING = 0x40000;
// Tested in the second options word, options[1]; the three bits above belong to options[0].
constexpr int OPT1_FIRE_ALLOWED = 0x10000;

// Bits of the element option.
constexpr int EL_747 = 0x1, EL_749 = 0x2, EL_750 = 0x4;
constexpr int EL_BUCKLING_1 = 0x100, EL_BUCKLING_2 = 0x200, EL_BUCKLING_3 = 0x400;
constexpr int EL_NO_755 = 0x1000, EL_FIRE = 0x2000;

constexpr int ELEMENT_CHECKS = SECMETH_SIGMA | SECMETH_TAU | SECMETH_SIGMA_V | SECMETH_COMPRESSION | SECMETH_TENSION;

// Profile class of a library profile, by the name from its fifth character; 0 without name.
int library_class(const char *name)
{
    // The class lookup starts at the fifth character. For a shorter name, name + 4 would point
    // past the terminator.
    if (!name || std::strlen(name) < 4)
        return 0;
    return Get_Profil_Class(name + 4);
}

bool is_library_profile(const SectionRequest *request)
{
    return request->kind != 99 && request->record_number > 0;
}

// Masking after the shift removes the sign bits that a negative value would bring in. Example:
// 0x00050003 gives 5 for EN and 3 for DIN.
int option_half(int value, bool en)
{
    return en ? (value >> 16) & 0xFFFF : value & 0xFFFF;
}

// Adds buckling bits for code set 1 only; otherwise the word comes back unchanged. Suppressing the
// first axis also suppresses the second in 3D, but in 2D the second stays selectable. The third
// axis depends on its own element bit alone.
int buckling_bits(int word, const int *options, int elements, int three_d)
{
    if (!options || Get_Check_Code_Set(options) != 1 || (options[0] & OPT0_NO_BUCKLING))
        return word;
    bool no_first = (options[0] & OPT0_NO_BUCKLING_1) != 0;
    if (!(three_d && no_first)) {
        if (elements & EL_BUCKLING_2)
            word |= SECMETH_BUCKLING_2;
        if ((elements & EL_BUCKLING_1) && !no_first)
            word |= SECMETH_BUCKLING_1;
    }
    if (elements & EL_BUCKLING_3)
        word |= SECMETH_BUCKLING_3;
    return word;
}
} // namespace

int Get_Elastic_Fallback_Methods(int code_set)
{
    return code_set == 1 ? SECMETH_SIGMA_V : SECMETH_ELASTIC;
}

// Order matters: the chosen elastic and element bits come first, then the plastic selector either
// replaces them or adds the fallback set, and the element rules come after that because the
// fallback can itself bring in element bits.
int Select_Section_Check_Methods(const int *options, const SectionRequest *request, const char *name,
                                 const SectionCheckData *data, int three_d)
{
    if (!request || !data)
        return 0;
    int code_set = Get_Check_Code_Set(options);
    bool en = code_set == 1 || code_set == 2;
    int selector = option_half(data->options[SECCHK_OPT_PLASTIC], en);
    int ct = option_half(data->options[SECCHK_OPT_CT], en);
    int elastic = option_half(data->options[SECCHK_OPT_ELASTIC], en);
    int elements = option_half(data->options[SECCHK_OPT_ELEMENTS], en);
    bool only_buckling = options && (options[0] & OPT0_ONLY_BUCKLING);

    // A negative kind gets no more than the sigma check, requested by either the sigma or the
    // sigma_v bit, and buckling bits only in 3D.
    if (request->kind < 0) {
        int word = ((elastic & 0x5) && !only_buckling) ? SECMETH_SIGMA : 0;
        return three_d ? buckling_bits(word, options, elements, three_d) : word;
    }
    if (only_buckling)
        return buckling_bits(0, options, elements, three_d);

    int fallback = Get_Elastic_Fallback_Methods(code_set);
    // What an applicable plastic method displaces. For code set 1 this is sigma_v alone, so chosen
    // sigma and tau checks survive; for other code sets the mask 0x3fc also wipes the element
    // bits.
    int clear = code_set == 1 ? SECMETH_SIGMA_V : SECMETH_ELASTIC;
    int word = 0;
    if (ct)
        word |= SECMETH_CT;
    if (elastic & 0x1)
        word |= SECMETH_SIGMA;
    if (elastic & 0x2)
        word |= SECMETH_TAU;
    if (elastic & 0x4)
        word |= SECMETH_SIGMA_V;
    if (elements & EL_747)
        word |= SECMETH_EL747;
    if (elements & EL_749)
        word |= SECMETH_EL749;
    if (elements & EL_750)
        word |= SECMETH_EL750;
    if ((elements & EL_FIRE) && options && (options[1] & OPT1_FIRE_ALLOWED))
        word |= SECMETH_FIRE;

    // Joined to the word only where a partial-internal-forces or strain-iteration method is really
    // selected, not with the interaction or a fallback.
    int no_755 = (elements & EL_NO_755) ? SECMETH_NO_EL755 : 0;
    int part_code = data->part_code;
    bool parts_given = (part_code & PART_CODE_GIVEN) != 0;
    int part_type = part_code & 0xF;
    switch (selector) {
    case SELECT_INTERACTION:
        if (!three_d && request->plate_kind >= 1 && request->plate_kind <= 5)
            word = (word | SECMETH_INTERACTION) & ~(SECMETH_TSV | clear);
        else
            word |= fallback;
        break;
    case SELECT_TSV:
        if (parts_given && (part_type == 1 || part_type == 2 || part_type == 3 || part_type == 14 || part_type == 15))
            word = (word & ~clear) | SECMETH_TSV | no_755;
        else
            word |= fallback;
        break;
    case SELECT_PLO:
    case SELECT_TSV_EX:
        if (parts_given)
            word = (word & ~clear) | (selector == SELECT_PLO ? SECMETH_PLO : SECMETH_TSV_EX) | no_755;
        else
            word |= fallback;
        break;
    // Any other selector adds no fallback, so the word can stay 0 when no elastic check was
    // chosen.
    default:
        break;
    }

    // Also reached through the fallback, since 0x3fc contains the element 750 bit. Example: a DIN
    // interaction request with plate kind 7 yields 0x3fc, and without a class 1 library profile
    // 0x37c remains. The added stress checks stay even when the 750 bit is taken away.
    if (word & SECMETH_EL750) {
        word |= ELEMENT_CHECKS;
        if (!(is_library_profile(request) && library_class(name) == 1))
            word &= ~SECMETH_EL750;
    } else if (word & (SECMETH_EL747 | SECMETH_EL749)) {
        word |= ELEMENT_CHECKS;
    }
    // Classes 11 and 12 get no c/t classification; shape_of_class has no line model for them
    // either. Without a library profile the request's kind serves as the class.
    if (word & SECMETH_CT) {
        int profile_class = is_library_profile(request) ? library_class(name) : request->kind;
        if (profile_class == 11 || profile_class == 12)
            word &= ~SECMETH_CT;
    }
    return buckling_bits(word, options, elements, three_d);
}
