// Steel profile as a section definition.
#include "material/stprof/stprofsec.h"

#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/stguete.h"
#include "vyrlib/names.h"

#include <cmath>
#include <cstring>

// Hands a steel profile to the section solver and reads back its values and extreme stresses. A
// user material is first written into the grade tables, then the profile is entered into one
// static definition by name or by shape in cm. The stress calculation builds on the value
// calculation, which builds on the definition, so each call overwrites what the previous one left
// in the definition and the solver's buffer. The user grade numbers and the last grade used
// persist between calls until the reset.
static SectionDefinition profile_definition;
static int definition_ready = 0;
static int user_grade_steel = -1;     // kind 0, 101 once registered
static int user_grade_catalogue = -1; // kind 1, 100 once registered

// The grade the last section was computed with: its id and its row.
struct GradeUsed {
    int grade = -1;
    bool has_row = false;
    double row[9] = {};
};
static GradeUsed last_grade;

// Takes a copy of the row's values, not the pointer, because a user grade keeps its number while
// its values are overwritten: the id alone would not show the change. Without a row the nine
// values stay 0.
static GradeUsed grade_used(int grade)
{
    GradeUsed g;
    g.grade = grade;
    if (const StgueteGrade *r = Get_Stguete_Row(grade)) {
        g.has_row = true;
        const double row[9] = {r->E, r->G, r->nu, r->alpha_T, r->fy1, r->fy2, r->t1, r->fu, r->alpha_w};
        std::memcpy(g.row, row, sizeof row);
    }
    return g;
}

static bool same_grade(const GradeUsed &a, const GradeUsed &b)
{
    // The comparison is bytewise, which works because the array holds nine doubles without padding
    // and is zeroed when no row exists. The smallest change in a value counts as a different
    // grade.
    return a.grade == b.grade && a.has_row == b.has_row && std::memcmp(a.row, b.row, sizeof a.row) == 0;
}

static const int USER_GRADE_STEEL = 101;
static const int USER_GRADE_CATALOGUE = 100;
static const int EN_SET_USER = 0x18000;

// Clearing the ready flag makes the next definition start from a fresh initialisation. With the
// numbers at -1 the next user material starts from a new "frei" row and not from a copy of the
// earlier one.
void Reset_Profile_Section_State(void)
{
    definition_ready = 0;
    last_grade = GradeUsed{};
    user_grade_steel = -1;
    user_grade_catalogue = -1;
}

int Get_Material_Section_Grade_Id(const MaterialRecord *m)
{
    if (!m)
        return -1;
    if (m->kind == MATERIAL_STEEL_TABLE) {
        // Holds a real number only after the user grade was registered: 101 gives 0x18065, whereas
        // the initial -1 would give 0x1FFFF.
        if (m->user_values || m->grade == STEEL_GRADE_STAINLESS)
            return (user_grade_steel & 0xFFFF) | EN_SET_USER;
        // The negative result is tested before masking, since the mask would turn -1 into the
        // valid-looking 0xFFFF. A catalogue id of 3 becomes 0x10003.
        int id = Get_Stguete_Id_Of_Grade(m->grade);
        return id < 0 ? -1 : ((id & 0xFFFF) | 0x10000);
    }
    if (m->kind == MATERIAL_STEEL_CATALOGUE) {
        if (m->user_values)
            return (user_grade_catalogue & 0xFFFF) | STGUETE_USER_BIT;
        int id = Get_Stguete_Id_Of_Grade(m->grade);
        return id < 0 ? -1 : (id & 0xFFFF);
    }
    return -1;
}

// The row of a user grade: a new one, or a copy of the registered one.
static StgueteGrade user_row(int *number, int first, int set_bits)
{
    StgueteGrade row{};
    // The number is stored without its flag bits, so they are added for the lookup. A registered
    // row is copied whole, which keeps its id, name and thickness limits; the caller then
    // overwrites the material values.
    const StgueteGrade *old = *number >= 0 ? Get_Stguete_Row(*number | set_bits) : nullptr;
    if (old) {
        row = *old;
        return row;
    }
    *number = first;
    row.id = first | set_bits;
    row.name = "frei";
    row.t1 = 40.0;
    row.t_max = 80.0;
    return row;
}

// Registers the material as the user grade of its kind.
static void register_user_grade(const MaterialRecord *m)
{
    StgueteGrade row{};
    if (m->kind == MATERIAL_STEEL_TABLE) {
        row = user_row(&user_grade_steel, USER_GRADE_STEEL, EN_SET_USER);
    } else if (m->kind == MATERIAL_STEEL_CATALOGUE) {
        row = user_row(&user_grade_catalogue, USER_GRADE_CATALOGUE, STGUETE_USER_BIT);
    } else {
        // Other kinds have no number of their own. They start from the kind-0 user row if there is
        // one, else from the default row, and keep the id copied with it.
        const StgueteGrade *base = user_grade_steel >= 0 ? Get_Stguete_Row(user_grade_steel | EN_SET_USER) : nullptr;
        if (!base)
            base = Get_Stguete_Default_Row(1);
        if (base)
            row = *base;
    }
    row.E = m->E;
    row.G = m->G;
    row.nu = m->nu;
    // The material holds the coefficient in units of 1e-5, the table the plain value: 1.2 becomes
    // 0.000012.
    row.alpha_T = m->alpha_T * 1e-5;
    // The material has a single yield strength, so both entries of the row receive it.
    row.fy1 = row.fy2 = m->fy;
    row.fu = m->fu;
    row.alpha_w = m->beta_w;
    (void)Add_Stguete_User_Grade(&row);
}

// The shape type and shape (cm) of a parametrised profile; -1 for none.
static int profile_shape(const SteelProfile *p, int flat_bar_mode, SectionShapeValues *s)
{
    // Converts mm to cm. The shape is zeroed before the switch, so dimensions a type does not set
    // are 0.
    const double k = 0.1;
    *s = SectionShapeValues{};
    switch (p->type) {
    case PROFILE_FLAT:
        if (flat_bar_mode == PROFILE_FLAT_BAR_WEBS) {
            // Two webs of half the thickness add up to the bar: 100 x 10 mm gives h = 10, b = 1
            // and two webs of 0.5 cm. The flanges get 0.001 cm and not 0, so they add next to
            // nothing.
            s->h = p->h * k, s->b = p->t_w * k, s->t_w = p->t_w * k / 2.0, s->t_f = 0.001;
            return 1;
        }
        if (flat_bar_mode == PROFILE_FLAT_BAR_FLANGES) {
            s->h = p->h * k, s->b = p->t_w * k, s->t_w = 0.001, s->t_f = p->h * k / 2.0;
            return 1;
        }
        s->h = p->h * k, s->t_w = p->t_w * k;
        return 10;
    case PROFILE_ROUND:
        // The round bar has one dimension, its diameter, which is passed in the thickness field.
        s->t_w = p->h * k;
        return 11;
    case PROFILE_ANGLE:
        s->h = p->h * k, s->b = p->b_fo * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        return 4;
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W:
        // Exact equality is meant here: flanges that differ at all take the type with separate
        // upper and lower dimensions.
        if (p->b_fo == p->b_fu && p->t_fo == p->t_fu) {
            s->h = p->h * k, s->b = p->b_fu * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
            return 0;
        }
        s->h = p->h * k, s->t_w = p->t_w * k, s->b_1 = p->b_fo * k, s->b_2 = p->b_fu * k;
        s->t_1 = p->t_fo * k, s->t_2 = p->t_fu * k;
        return 12;
    case PROFILE_C:
    case PROFILE_U:
        s->h = p->h * k, s->b = p->b_fo * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        return 2;
    case PROFILE_RHS:
        s->h = p->h * k, s->b = p->b_fo * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        return 1;
    case PROFILE_TUBE:
        s->h = p->h * k, s->b = p->h * k, s->t_w = p->t_w * k, s->t_f = p->t_w * k;
        return 6;
    case PROFILE_T:
    case PROFILE_HALF_I:
        s->h = p->h * k, s->b = p->b_fo * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        return 3;
    case PROFILE_Z:
        // b_fo is the whole width across both flanges, which overlap by the web. With b_fo = 100
        // and t_w = 10 each flange is 55 mm, passed as 5.5 cm.
        s->h = p->h * k, s->b = (p->b_fo + p->t_w) / 2.0 * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        return 5;
    case PROFILE_BOX: // each flange its whole width, the webs' axes t_w/2 inside the overhangs
        s->h = p->h * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        // With b_fo = 300, overhangs of 20 and t_w = 10 mm the flange is 34 cm wide and the web
        // axis lies 2.5 cm from its edge.
        s->b_1 = (p->b_fo + 2.0 * p->b_uo) * k, s->b_2 = (p->b_fu + 2.0 * p->b_uu) * k, s->b = s->b_1;
        s->e_1 = (p->b_uo + p->t_w / 2.0) * k, s->e_2 = (p->b_uu + p->t_w / 2.0) * k;
        s->t_1 = p->t_fo * k, s->t_2 = p->t_fu * k;
        return 13;
    case PROFILE_TRAPEZOID:
        s->h = p->h * k, s->b = p->b_fo * k, s->t_w = p->t_w * k, s->t_f = p->t_fo * k;
        s->b_1 = p->b_fo * k, s->b_2 = p->b_fu * k, s->t_1 = s->t_2 = p->t_fo * k;
        return 14;
    default:
        return -1;
    }
}

SectionDefinition *Make_Profile_Section_Definition(const SteelProfile *p, int flat_bar_mode)
{
    if (!p)
        return nullptr;
    const MaterialRecord *m = &p->material;
    // Registration must come before the grade id is formed, because the id contains the number
    // assigned here. It also refreshes the row on each call, so changed material values reach the
    // tables.
    if (m->user_values ||
        ((m->kind == MATERIAL_STEEL_TABLE || m->kind == MATERIAL_STEEL_CATALOGUE) && m->grade == STEEL_GRADE_STAINLESS))
        register_user_grade(m);
    if (!definition_ready) {
        Init_Section_Definition(&profile_definition);
        definition_ready = 1;
    }
    int grade = Get_Material_Section_Grade_Id(m);
    if (p->source == PROFILE_SOURCE_LIBRARY) {
        char name[PROFILE_NAME_SIZE];
        // Works on a copy because the profile is const; the last byte is forced to zero so that
        // trimming finds an end even in a completely filled name.
        std::memcpy(name, p->name, sizeof name);
        name[PROFILE_NAME_SIZE - 1] = '\0';
        Trim_Both_Ends(name);
        Set_Section_Definition_Profile(&profile_definition, grade, 100, name);
    } else if (p->source == PROFILE_SOURCE_PARAMETRIC) {
        SectionShapeValues shape;
        int type = profile_shape(p, flat_bar_mode, &shape);
        if (type < 0)
            return nullptr;
        Set_Section_Definition_User(&profile_definition, grade, 100, type, 0, &shape, &shape);
    }
    return &profile_definition;
}

// Sets the global option first, so that it holds for the whole computation, and leaves it set on
// return. The grade is read only after the definition was made, when a user grade has its number
// and current values.
SectionDefinition *Calc_Profile_Section_Definition(const SteelProfile *p, int flat_bar_mode)
{
    if (!p)
        return nullptr;
    GivenValuesOptions = GIVEN_VALUES_PROFILE;
    SectionDefinition *def = Make_Profile_Section_Definition(p, flat_bar_mode);
    if (!def)
        return nullptr;
    // The grade of a user material may have changed under the same section:
    // then it is solved anew, else the solver keeps its values.
    const GradeUsed now = grade_used(Get_Material_Section_Grade_Id(&p->material));
    if (!same_grade(now, last_grade))
        Invalidate_Section_Values_Cache();
    // Remembered even if the computation below fails, as the cache has already been dropped for
    // this grade by then.
    last_grade = now;
    return Calc_Section_Definition_Values(def, 0.5, nullptr, 2) ? def : nullptr;
}

// Converts the units both ways around the solver, which works in kN and cm: a moment of 5 kNm goes
// in as 500 kNcm, a bimoment of 1 kNm² as 10000 kNcm², and a stress of 23.5 kN/cm² comes back as
// 235 N/mm². The angle is passed on unchanged. A flat bar is computed in its solid form.
int Calc_Profile_Section_Stresses(const SteelProfile *p, double n, double m_y, double m_z, double v_y, double v_z,
                                  double t_t, double t_w, double b, double *sigma_max, double *sigma_min,
                                  double *tau_max, double *angle)
{
    double *outputs[] = {sigma_max, sigma_min, tau_max, angle};
    for (double *o : outputs)
        if (o)
            *o = 0.0;
    const double forces[] = {n, m_y, m_z, v_y, v_z, t_t, t_w, b};
    int any = 0;
    for (double f : forces) {
        // Tested for each force before the size, since a NaN fails every comparison and would
        // otherwise pass as a negligible force.
        if (!std::isfinite(f))
            return 1;
        if (std::fabs(f) >= 0.001)
            any = 1;
    }
    // Negligible forces end here with the zeroed outputs, before the profile is looked at, so even
    // a null profile gives 0 in this case.
    if (!any)
        return 0;
    if (!Calc_Profile_Section_Definition(p, 0))
        return 1;
    (void)Calc_Section_Stresses(n, v_y, v_z, 100.0 * t_t, 100.0 * m_y, 100.0 * m_z, 100.0 * t_w, 1e4 * b);
    // The buffer is shared by all sections, so the results are copied out at once.
    const SectionValuesBuffer *buf = Get_Section_Values_Buffer();
    if (sigma_max)
        *sigma_max = 10.0 * buf->extremes[SECBUF_SIGMA_MAX];
    if (sigma_min)
        *sigma_min = 10.0 * buf->extremes[SECBUF_SIGMA_MIN];
    if (tau_max)
        *tau_max = 10.0 * buf->extremes[SECBUF_TAU_MAX];
    if (angle)
        *angle = buf->alpha;
    return 0;
}
