// Stress model of a steel profile: section values print and point stresses.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "stahl_ec3/profile/profstress.h"

#include <cmath>
#include <cstring>

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbpnt.h"
#include "material/stprof/stprofdwqb.h"
#include "material/stprof/stprofval.h"

namespace {

// The coefficients of the prepared points, one record per point index.
DwqbStressPoint point_table[PROFILE_STRESS_POINTS];

void not_computable(FILE *file)
{
    if (file)
        Print_OLI_Text(file, "%sQuerschnittswerte nicht ermittelbar %s\n", OLI_Line_Prefix, Get_OLI_Alert());
}

// An empty record: loads at the centroid, moments about the principal axes,
// torsion about the shear centre.
void reset_point_record(DwqbStressPoint *r)
{
    *r = DwqbStressPoint{};
    r->load_kind = DWQB_REF_CENTROID;
    r->angle_kind = DWQB_ANGLE_PRINCIPAL;
    r->torsion_kind = DWQB_REF_SHEAR_CENTRE;
}

// The coefficients of point i on the current model (cm): loads at the
// centroid, moments about the section's y and z axes, torsion about the
// shear centre. 0 done, 1 failed.
int prepare_point(int i, const ProfileStressPoint &pt)
{
    // The table works in mm and the solver in cm, so a point at y = 125 mm goes in as 12.5. For a
    // profile with a model of its own, Calc_Profile_DWQB_Values must have run first, because the
    // line id passed here comes from that step. The solver reports success as 1, which is turned
    // into 0 for the callers.
    return Calc_DWQB_Point_Stress_Coefficients(pt.line_id, 0.1 * pt.y, 0.1 * pt.z, 0, DWQB_REF_CENTROID, 0.0, 0.0,
                                               DWQB_ANGLE_Y, 0.0, DWQB_REF_SHEAR_CENTRE, 0.0, 0.0,
                                               &point_table[i]) == 1
               ? 0
               : 1;
}

} // namespace

void Reset_Profile_Stress_Model(ProfileStressModel *model)
{
    if (!model)
        return;
    Reset_Profile(&model->profile);
    for (ProfileStiffenerSet &s : model->stiffeners) {
        s.count = 0;
        Reset_Profile(&s.stiffener);
        s.spacing = 0.0;
        std::memset(s.distance, 0, sizeof s.distance);
        std::memset(s.extra, 0, sizeof s.extra);
        s.extra_flag = 0;
        s.side = 0;
    }
    std::memset(&model->holes, 0, sizeof model->holes);
    model->mirror = 0;
    model->point_count = 0;
    for (ProfileStressPoint &p : model->points)
        p = ProfileStressPoint{};
}

void Reset_Profile_Forces(ProfileForces *forces)
{
    if (forces)
        *forces = ProfileForces{};
}

int Print_Profile_Section_Values(const ProfileStressModel *model, SteelProfile *profile, FILE *file, int level,
                                 int with_W_pl)
{
    if (!model || !profile)
        return 1;
    const int c = Calc_Profile_Values(profile, nullptr, 0, "");
    if (c != 0)
        return c;
    // The position of the centroid is kept before the thin-walled model overwrites y_s; the print
    // then shows the difference. If y_s goes from 0 to 12 mm, 12.0 is printed.
    const double y_0 = profile->y_s;
    if (profile->source == PROFILE_SOURCE_IMPORTED)
        return 0;  // no model and no values of its own
    if (Calc_Profile_DWQB_Values(profile, &model->stiffeners[0], &model->holes, model->mirror, 0, nullptr) != 0) {
        not_computable(file);
        return 1;
    }
    // This test stands behind the calculation, so the caller's profile gets its section values
    // even when nothing is to be printed.
    if (!file || level <= 0)
        return 0;
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    if (level == 1) {
        Print_OLI_Text(file, "Querschnittswerte");
        Print_OLI_Text(file, ": ");
    } else {
        Print_OLI_Text(file, "╬_");
        Print_OLI_Text(file, "Querschnittswerte");
        Print_OLI_Text(file, "\n%s", OLI_Line_Prefix);
    }
    // The profile holds mm units: an area of 5380 mm² is printed as 53.80 cm², and a second moment
    // of 83560000 mm⁴ as 8356.00 cm⁴.
    Print_OLI_Text(file,
                   "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf "
                   "cm╬/4╬r\n",
                   profile->A * 0.01, profile->z_s, profile->I_y * 0.0001, profile->y_s - y_0, profile->I_z * 0.0001);
    if (with_W_pl && (profile->W_pl_y > 0.1 || profile->W_pl_z > 0.1)) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r", profile->W_pl_y * 0.001,
                       profile->W_pl_z * 0.001);
        Print_OLI_Text(file, "\n");
    }
    return 0;
}

int Calc_Profile_Point_Stresses(ProfileStressModel *model, const ProfileForces *forces, FILE *file)
{
    // The count is the loop bound for both model->points and point_table, so a larger one would
    // run past the end of both arrays.
    if (!model || model->point_count > PROFILE_STRESS_POINTS)
        return 1;
    const int n = model->point_count;
    if (!forces) {
        if (n > 0) {
            for (int i = 0; i < n; i++)
                model->points[i].sigma = model->points[i].tau = model->points[i].sigma_v = 0.0;
        } else if (model->profile.source == PROFILE_SOURCE_IMPORTED) {
            return 0;
        }
        // Line ids of an earlier preparation are dropped before the model looks for them again.
        // For an imported profile no search follows and the ids stay 0.
        for (int i = 0; i < n; i++)
            model->points[i].line_id = 0;
        if (model->profile.source != PROFILE_SOURCE_IMPORTED) {
            // The model values go into a copy, so that model->profile keeps the values its owner
            // gave it.
            SteelProfile work;
            Copy_Profile(&model->profile, &work);
            if (Calc_Profile_DWQB_Values(&work, &model->stiffeners[0], &model->holes, model->mirror, n,
                                         model->points) != 0) {
                not_computable(file);
                return 1;
            }
        }
        if (n <= 0)
            return 0;
        int result = 0;
        // A failed point is noted and the loop goes on, so the remaining points still get their
        // coefficients. A point with a negative id keeps the reset record and is skipped again
        // when the stresses are calculated.
        for (int i = 0; i < n; i++) {
            reset_point_record(&point_table[i]);
            if (model->points[i].id >= 0 && prepare_point(i, model->points[i]) != 0)
                result = 1;
        }
        return result;
    }
    const double all[6] = {forces->N, forces->M_y, forces->M_z, forces->V_y, forces->V_z, forces->extra};
    bool any = false;
    for (double f : all) {
        // This has to come before the size test: a NaN compares false with 0.001 and would
        // otherwise count as no force.
        if (!std::isfinite(f))
            return 1;
        any = any || std::fabs(f) >= 0.001;
    }
    // The points keep the stresses they already hold; the preparation has set them to 0.
    if (!any)
        return 0;
    // kN and kNcm; the solver answers in kN/cm².
    const SectionForces sf{0.001 * forces->N, 0.0001 * forces->M_y, 0.0001 * forces->M_z, 0.001 * forces->V_y,
                           0.001 * forces->V_z, 0.0, 0.0, 0.0};
    for (int i = 0; i < n; i++) {
        ProfileStressPoint &pt = model->points[i];
        if (pt.id < 0)
            continue;
        double out[3] = {0.0, 0.0, 0.0};
        if (Calc_DWQB_Point_Stresses(&point_table[i], &sf, out) != 1)
            return 1;
        // 1 kN/cm² is 10 N/mm², so a result of 23.5 is stored as 235. The way in is scaled to
        // match: 50 kNm arrive as 5e7 Nmm and go to the solver as 5000 kNcm.
        pt.sigma = 10.0 * out[0];
        pt.tau = 10.0 * out[1];
        pt.sigma_v = 10.0 * out[2];
    }
    return 0;
}

// The table is shared by all models of the process. Preparing a second model overwrites the
// coefficients of the first, so each model must be prepared directly before its stresses are
// calculated.
void Reset_Profile_Point_State(void)
{
    for (DwqbStressPoint &r : point_table)
        reset_point_record(&r);
}
