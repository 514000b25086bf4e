// Part-code accessors of the check data and the stresses of one part of the
// partial-internal-forces tree.
#include "kvixextr/seccheck/secparts.h"

#include "host/consts.h"
#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/seccheck/tsvtree.h"

#include <cmath>

// The three plastic methods share the one part code and part block of the
// check data; each keeps its own family of accessors.
static void set_part_code(SectionCheckData *data, int code)
{
    if (data)
        data->part_code = code;
}

static int get_part_code(const SectionCheckData *data)
{
    return data ? data->part_code : 0;
}

static float *get_part_block(SectionCheckData *data)
{
    return data ? data->part_block : nullptr;
}

void Set_TSV_Part_Code(const SectionRequest *, SectionCheckData *data, int code)
{
    set_part_code(data, code);
}

int Get_TSV_Part_Code(const SectionRequest *, const SectionCheckData *data)
{
    return get_part_code(data);
}

float *Get_TSV_Part_Block(const SectionRequest *, SectionCheckData *data)
{
    return get_part_block(data);
}

void Set_PLO_Part_Code(const SectionRequest *, SectionCheckData *data, int code)
{
    set_part_code(data, code);
}

int Get_PLO_Part_Code(const SectionRequest *, const SectionCheckData *data)
{
    return get_part_code(data);
}

float *Get_PLO_Part_Block(const SectionRequest *, SectionCheckData *data)
{
    return get_part_block(data);
}

void Set_TSV_Ex_Part_Code(const SectionRequest *, SectionCheckData *data, int code)
{
    set_part_code(data, code);
}

int Get_TSV_Ex_Part_Code(const SectionRequest *, const SectionCheckData *data)
{
    return get_part_code(data);
}

float *Get_TSV_Ex_Part_Block(const SectionRequest *, SectionCheckData *data)
{
    return get_part_block(data);
}

const float *Get_Part_Block(const SectionCheckData *data)
{
    return data ? data->part_block : nullptr;
}

// The part's coefficients: shares of the unit load cases (V_y, V_z, warping
// torque, St Venant torque) in the two directions of the part, its own
// torque share, the inverse areas and the torsion factor.
int Calc_TSG_Part_Stresses(const SectionCheckForces *forces, const TsgPart *part, double f_y, TsgLeafForces *out)
{
    if (!forces || !part || !out)
        return 0;
    *out = TsgLeafForces{};
    out->id = part->id;
    out->y = part->y;
    out->z = part->z;
    out->value = part->unused;
    const double *k = part->share;
    out->v_y = k[TSG_FY1] * forces->v_y + k[TSG_FY2] * forces->v_z + k[TSG_FY3] * forces->t_w +
               k[TSG_FY4] * forces->t_t;
    out->v_z = k[TSG_FZ3] * forces->t_w + k[TSG_FZ4] * forces->t_t + k[TSG_FZ1] * forces->v_y +
               k[TSG_FZ2] * forces->v_z;
    out->t_t = k[TSG_T4] * forces->t_t;
    double tau_t = 0.5 * part->torsion_factor * std::fabs(out->t_t);
    double tau_1 = part->inv_area[0] * out->v_y;
    double tau_2 = part->inv_area[1] * out->v_z;
    out->tau = tau_t + std::sqrt(tau_1 * tau_1 + tau_2 * tau_2 + tau_t * tau_t);
    if (f_y != 0.0)
        out->utilisation = out->tau * SQRT3 / f_y;
    return 1;
}

SectionCheckForces *Scale_Section_Forces(SectionCheckForces *forces, double factor)
{
    if (!forces)
        return nullptr;
    forces->n *= factor;
    forces->v_y *= factor;
    forces->v_z *= factor;
    forces->t_t *= factor;
    forces->m_y *= factor;
    forces->m_z *= factor;
    forces->t_w *= factor;
    forces->b *= factor;
    return forces;
}
