// The results driver of the thin-walled solver.
#include "kvixextr/dwqb/dwqbres.h"

#include <cmath>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqblmod.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqboutl.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbstrp.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbwing.h"

namespace {

int finite_geometry(const DwqbLine *l)
{
    const double v[] = {l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, l->shape.f,  l->beta_a,
                        l->beta_b,    l->radius[0], l->radius[1], l->radius[2], l->radius[3]};
    for (double x : v)
        if (!std::isfinite(x))
            return 0;
    return 1;
}

// The first line that fails the checks decides: 2 zero length, 3 mean
// thickness not positive (or a thickness not finite), 15 a coordinate, rise,
// end angle or fillet radius that is not finite; 0 when all pass (the lengths
// are then set).
int check_lines(void)
{
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next) {
        const double dy = l->node_b->y - l->node_a->y, dz = l->node_b->z - l->node_a->z;
        const double sq = dy * dy + dz * dz;
        if (sq == 0.0)
            return DWQB_ERR_ZERO_LENGTH;
        if (!(l->t_m > 0.0) || !std::isfinite(l->t_a) || !std::isfinite(l->t_b))
            return DWQB_ERR_THICKNESS;
        if (!finite_geometry(l) || !std::isfinite(sq))
            return DWQB_ERR_NOT_FINITE;
        l->length = std::sqrt(sq);
    }
    return 0;
}

int fail(int code)
{
    DWQB_Error = code;
    return code;
}

// An error that the steps left in the error word; 5 only marks a tiny
// principal moment and the values stand.
int step_error(void)
{
    return DWQB_Error == DWQB_ERR_PRINCIPAL ? 0 : DWQB_Error;
}

} // namespace

int Calc_DWQB_Results(void)
{
    Save_DWQB_User_Values();
    // Sections built from an earlier calculation no longer fit the model.
    Release_DWQB_PLO_Sections();
    if (DWQB_Error != 0)
        return DWQB_Error;
    if (!DWQB_Model.node_head || !DWQB_Model.line_head)
        return fail(DWQB_ERR_EMPTY);
    if (const int rc = check_lines())
        return fail(rc);

    if (!Is_DWQB_Outline_Mode()) {
        if (const int rc = Calc_DWQB_Line_Mode_Results(); rc == DWQB_ERR_NOT_CONNECTED)
            return rc;
        (void)Calc_DWQB_Plate_Strips(0, 0); // the strips stand in the lines
        return step_error();
    }

    // The winged-edge structure and the outlines report their problems in
    // the error word; the calculation goes on with what they built.
    (void)Winged_Edge_Structure();
    (void)Set_Line_Outlines();
    if (Init_DWQB_Result_Buffer() != 0)
        return DWQB_Error; // the first problem found, never 0 here
    Calc_DWQB_Outline_Integrals();
    Calc_DWQB_Shear_Results();
    Calc_DWQB_Torsion_Results();
    Calc_DWQB_Section_Values();
    const int strips = Calc_DWQB_Plate_Strips(1, 0);
    if (strips == 2 && Get_DWQB_Result_Root()->head.n_children == 1)
        (void)Calc_DWQB_Plate_Strips(1, 1);
    return step_error();
}

int Update_DWQB_Results(void)
{
    const int rc = Calc_DWQB_Results();
    Invalidate_Section_Values_Cache();
    return rc;
}
