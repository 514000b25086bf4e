// Weld line section record: reset, the all-round weld lines of each profile
// type, the length limiter, the check of the group as one weld joint and the
// example section.
#include "stahl_ec3/profile/weldline.h"

#include "host/consts.h"
#include "material/gammam.h"
#include "material/stprof/stprofdef.h"
#include "material/stprof/stprofgeo.h"
#include "material/stprof/stprofio.h"
#include "material/stprof/stprofval.h"
#include "material/weld/weld.h"
#include "material/weld/weldchk.h"
#include "material/weld/weldjnt.h"
#include "stahl_ec3/profile/weldlwork.h"

#include <cstring>

// Returns 0 with or without a section, so the result tells the caller nothing about a null
// pointer.
int Reset_Weld_Line_Section(WeldLineSection *section)
{
    if (!section)
        return 0;
    // The clearing has to come first: the profile and plate resets and the 90 degree angle write
    // into the same record and would be wiped by it.
    std::memset(section, 0, sizeof *section);
    Reset_Profile(&section->profile);
    Init_Plate(&section->plate);
    section->weld_angle = 90.0;
    return 0;
}

namespace {

// One weld line of a type: its index into the length, number and throat arrays, the full length of
// its face, and the number it is printed under. Slot and number run independently; slot 0 of an
// angle is weld 4.
struct SlotEntry {
    int slot;
    double length;
    int number;
};

// The all-round lines of the profile's type; returns their count, -1 for a
// type without lines.
int type_slots(const SteelProfile *p, SlotEntry e[WELD_LINE_SLOTS])
{
    double s_o = 0.0, s_2 = 0.0;
    Get_Profile_Fillets(p, &s_o, nullptr, &s_2);
    int n = 0;
    auto add = [&](int slot, double length, int number) { e[n++] = {slot, length, number}; };
    switch (Profile_Shape(p->type)) {
    case PROFILE_FLAT:
        add(0, p->t_w, 1), add(1, p->h, 2), add(2, p->h, 3), add(3, p->t_w, 4);
        break;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        // The height serves as the diameter, so one line covers the whole circumference: h = 100
        // gives about 314.2.
        add(0, PI * p->h, 1);
        break;
    case PROFILE_ANGLE:
        add(0, p->b_fo, 4), add(1, p->c_fo - s_2, 3), add(8, p->t_fo - s_2, 5);
        add(2, p->h, 1), add(6, p->d_w - s_2, 2), add(9, p->t_w - s_2, 6);
        break;
    case PROFILE_I:
        add(0, p->b_fo, 1), add(1, p->c_fo - s_2, 2), add(5, p->c_fo - s_2, 3);
        add(8, p->t_fo - s_2, 9), add(10, p->t_fo - s_2, 10);
        add(2, p->d_w, 4), add(6, p->d_w, 5);
        add(3, p->b_fu, 8), add(4, p->c_fu - s_2, 6), add(7, p->c_fu - s_2, 7);
        add(9, p->t_fu - s_2, 11), add(11, p->t_fu - s_2, 12);
        break;
    case PROFILE_C:
    case PROFILE_U:
        add(0, p->b_fo, 1), add(1, p->c_fo - s_2, 2), add(8, p->t_fo - s_2, 7);
        add(2, p->h, 3), add(6, p->d_w, 4);
        add(3, p->b_fo, 6), add(4, p->c_fo - s_2, 5), add(9, p->t_fo - s_2, 8);
        break;
    case PROFILE_RHS:
        // Only the straight part of each face counts, less s_o at both corners: b_fo = 200 and s_o
        // = 15 leave 170.
        add(0, p->b_fo - 2.0 * s_o, 1), add(1, p->h - 2.0 * s_o, 2), add(2, p->h - 2.0 * s_o, 3);
        add(3, p->b_fo - 2.0 * s_o, 4);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        add(0, p->b_fo, 1), add(1, p->c_fo - s_2, 2), add(5, p->c_fo - s_2, 3);
        add(8, p->t_fo - s_2, 6), add(10, p->t_fo - s_2, 7);
        add(2, p->d_w, 4), add(6, p->d_w, 5), add(9, p->t_w, 8);
        break;
    case PROFILE_Z:
        // b_fo spans both flanges with the web in the middle, so an outer face reaches from the
        // flange tip to the far web face: b_fo = 150 and t_w = 10 give 80.
        add(0, (p->t_w + p->b_fo) / 2.0, 1), add(1, p->c_fo - s_2, 2), add(8, p->t_fo - s_2, 7);
        add(2, p->h - p->t_fo - s_o, 3), add(6, p->h - p->t_fo - s_o, 4);
        add(3, (p->t_w + p->b_fo) / 2.0, 6), add(4, p->c_fo - s_2, 5), add(9, p->t_fo - s_2, 8);
        break;
    default:
        return -1;
    }
    return n;
}

} // namespace

// Returns the highest used slot plus one, not the number of lines: an angle has 6 lines but
// returns 10. Either array may be null. The arrays are zeroed before the profile is tested, so
// they are defined even when -1 comes back.
int Get_All_Round_Weld_Lines(const SteelProfile *profile, double lengths[WELD_LINE_SLOTS],
                             int numbers[WELD_LINE_SLOTS])
{
    for (int i = 0; i < WELD_LINE_SLOTS; ++i) {
        if (lengths)
            lengths[i] = 0.0;
        if (numbers)
            numbers[i] = 0;
    }
    if (!profile)
        return -1;
    SlotEntry e[WELD_LINE_SLOTS];
    const int n = type_slots(profile, e);
    if (n < 0)
        return -1;
    int top = -1;
    for (int i = 0; i < n; ++i) {
        if (lengths)
            lengths[e[i].slot] = e[i].length;
        if (numbers)
            numbers[e[i].slot] = e[i].number;
        if (e[i].slot > top)
            top = e[i].slot;
    }
    return top + 1;
}

// Lengths are only ever reduced. A 0, which stands for the whole face, stays 0, and slots the type
// does not list are left alone. For a type without lines the count is -1 and the loop does not
// run.
void Limit_Weld_Line_Lengths(const SteelProfile *profile, double lengths[WELD_LINE_SLOTS])
{
    if (!profile || !lengths || profile->type == PROFILE_ROUND || profile->type == PROFILE_TUBE)
        return;
    SlotEntry e[WELD_LINE_SLOTS];
    const int n = type_slots(profile, e);
    for (int i = 0; i < n; ++i)
        if (lengths[e[i].slot] > e[i].length)
            lengths[e[i].slot] = e[i].length;
}

// The joint keeps a pointer to psf, so the caller's factor record must live as long as the joint
// is used.
void Init_Weld_Line_Joint(const WeldLineSection *section, WeldJointRecord *joint, PartialFactorRecord *psf)
{
    Init_Weld_Joint(joint);
    Init_Partial_Factors(psf);
    joint->psf = psf;
    psf->gamma_M2 = section->gamma_M2;
    joint->weld.type = section->weld_type;
    joint->weld.full_pen = section->through_welded;
    joint->weld.theta = section->weld_angle;
    // The flag is inverted: deducting end craters means the weld does not count at full length.
    joint->weld.full_length = section->deduct_end_craters ? 0 : 1;
    joint->side = WELD_SIDE_LEFT;
    joint->check_loads = 1;
}

// The meaning of value depends on the section: the weld length when directional is set, otherwise
// the weld stress.
CheckResult Check_Weld_Line_Section_As_Joint(WeldLineSection *section, double a, double t_1, double value,
                                             const MaterialRecord *first, FILE *file, int level)
{
    if (!section)
        return CHECK_PASSED;
    WeldJointRecord j;
    PartialFactorRecord psf;
    Init_Weld_Line_Joint(section, &j, &psf);
    j.weld.a = a;
    if (first)
        Copy_Material(first, &j.plate1.mat);
    j.plate1.t = t_1;
    Copy_Plate(&section->plate, &j.plate2);
    if (section->directional) {
        j.options = WELD_OPT_DIRECTIONAL;
        j.load_kind = WELD_LOAD_SECTION;
        j.N_Ed = section->N_Ed;
        j.M_par_Ed = section->My_Ed * 0.001;
        j.V_par_Ed = section->Vy_Ed;
        j.V_perp_Ed = section->Vz_Ed;
        j.weld.l_w = value;
    } else {
        j.options = 0;
        j.load_kind = WELD_LOAD_STRESS;
        j.sigma_w_Ed = value;
    }
    const WeldCheckResult r = Check_Weld_Joint(&j, file, level, 0, "");
    // U_w gathers the largest utilisation over several calls: 0.6 leaves a stored 0.8 in place. A
    // clearly negative result replaces it too, so that a failure mark such as -1 is not lost
    // behind a larger value.
    if (j.U_max > section->U_w || j.U_max < -0.001)
        section->U_w = j.U_max;
    return Fail_If(r != WELD_CHECK_OK);
}

// Returns 1 for a null section, otherwise the result of the plate check; a failed profile load or
// calculation is not reported here.
int Init_Weld_Line_Section_Example(WeldLineSection *section)
{
    if (!section)
        return 1;
    Reset_Weld_Line_Section(section);
    double factors[PSF_JOINT_FACTORS] = {0.0};
    (void)Get_NAD_Partial_Factors(PSF_SET_STEEL, factors);   // the set in force, or none: the factors stay 0
    section->gamma_M2 = factors[2];
    section->mode = 1;
    section->directional = 1;
    SteelProfile *p = &section->profile;
    (void)Load_Library_Profile(p, "HE400A", PROFILE_H);   // not in the library: the values below fail
    p->material.grade = 0;
    (void)Calc_Profile_Values(p, nullptr, 0, nullptr);   // a failure leaves values 0: the check then finds no lines
    Init_Material_Defaults(&section->plate.mat);
    section->plate.mat.grade = 0;
    section->plate.t = 24.0;
    const int plate_failed = Check_Plate(&section->plate, nullptr, 0, PLATE_SEL_T_MATERIAL, "");
    section->deduct_end_craters = 0;
    section->all_round = 1;
    // The lines are numbered as every all-round weld is; the lengths stay 0
    // (whole faces).
    (void)Get_All_Round_Weld_Lines(p, nullptr, section->weld_number);
    const double throats[5] = {10.0, 10.0, 5.0, 10.0, 10.0};
    // Only slots 0 to 4 are filled. Welded all round, the rest borrow the throat of their part in
    // slot_throat: slot 6 takes the 5.0 of slot 2, slot 7 the 10.0 of slot 3.
    for (int i = 0; i < 5; ++i)
        section->throat[i] = throats[i];
    section->N_Ed = -1190000.0;
    section->My_Ed = 225000000.0;
    section->Mz_Ed = -26000000.0;
    section->Vz_Ed = 370000.0;
    section->Vy_Ed = -180000.0;
    return plate_failed;
}
