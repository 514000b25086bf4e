// The model-safety checks of one side read from the connection model: the
// part bolted to the main beam is the end plate or the cleat legs, the part
// bolted to the secondary beam the fin plate or the cleat legs.
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include <algorithm>
#include <cmath>

namespace {

// The values of the check at the main beam for one side; false when the
// side has no such check (not present, a kind without a part at the main beam).
bool ht_values(const GelenkanschlModel *model, int side, ModelSafetyHTValues &v)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return false;
    const int kind = model->kind;
    if (kind != GELENKANSCHL_CLEATS_WELDED && kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_END_PLATE)
        return false;
    const GelenkanschlSide *s = &model->side[side];
    const bool end_plate = kind == GELENKANSCHL_END_PLATE;
    const bool flange = model->ht_support == GELENKANSCHL_HT_FLANGE;
    v = ModelSafetyHTValues{};
    v.eccs_design = model->eccs_design;
    v.end_plate_weld = end_plate && model->check_model_safety;
    v.required_thickness_mode = model->required_thickness_mode;
    v.ignore_eccs_conditions = model->ignore_eccs_conditions;
    v.flange_support = flange;
    v.both_sides = model->side[0].present && model->side[1].present;
    // The typed connection names no main beam: its web is the least the
    // connection needs, and what it may not exceed is left to be shown.
    v.web_demand = model->required_thickness_mode && !model->connection_plate &&
                   model->ht_support == GELENKANSCHL_HT_WEB;
    // The part bolted to the main beam: the end plate, or the cleat legs.
    v.l_p = Get_Connector_Length_Z(kind, s);
    v.t_p = Get_HT_Connector_Thickness(kind, s);
    v.f_y_p = end_plate ? s->end_plate.mat.fy : s->cleat_profile.material.fy;
    v.d_w = s->nt_profile.d_w;
    v.ue_u = s->ue_u;
    v.e_u = s->e_u;
    v.d = s->ht_fastener.d;
    v.f_ub = s->ht_fastener.fub;
    v.t_ht = flange ? (side == 0 ? model->ht_profile.t_fu : model->ht_profile.t_fo) : model->ht_profile.t_w;
    v.f_y_ht = model->ht_profile.material.fy;
    v.beta_w = s->nt_profile.material.beta_w;
    v.f_y_w = s->nt_profile.material.fy;
    v.f_u_w = s->nt_profile.material.fu;
    v.t_w = s->nt_profile.t_w;
    v.a_w = s->a_w;
    v.gamma_M0 = model->partial_factors.gamma_M0;
    v.gamma_M2 = model->partial_factors.gamma_M2;
    return true;
}

} // namespace

ModelSafetyHTCheck Calc_Side_Model_Safety_HT(GelenkanschlModel *model, int side)
{
    ModelSafetyHTValues v;
    if (!ht_values(model, side, v))
        return ModelSafetyHTCheck{};
    const ModelSafetyHTCheck k = Calc_Model_Safety_HT(&v);
    // In the required-thickness mode the side keeps the throat it needs.
    if (k.required_thickness_mode && k.erf_known)
        model->side[side].a_w = k.a_w_required;
    return k;
}

double Get_Model_Safety_Web_Bound(const GelenkanschlModel *model)
{
    double bound = -1.0;
    for (int side = 0; side < 2; ++side) {
        ModelSafetyHTValues v;
        if (!ht_values(model, side, v))
            continue;
        const double b = Calc_Model_Safety_Web_Bound(&v);
        if (std::isnan(b))
            return NAN;
        if (b >= 0.0 && (bound < 0.0 || b < bound))
            bound = b;
    }
    return bound;
}

ModelSafetyNTCheck Calc_Side_Model_Safety_NT(const GelenkanschlModel *model, int side)
{
    if (!model || side < 0 || side > 1 || !model->side[side].present)
        return ModelSafetyNTCheck{};
    const int kind = model->kind;
    if (kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_FIN_PLATE)
        return ModelSafetyNTCheck{};
    // A hinge at the bolt group needs no safety of the model there.
    if (kind == GELENKANSCHL_FIN_PLATE && !model->fin_hinge_at_face)
        return ModelSafetyNTCheck{};
    const GelenkanschlSide *s = &model->side[side];
    const bool fin = kind == GELENKANSCHL_FIN_PLATE;
    const MaterialRecord *mat = fin ? &s->fin_plate.mat : &s->cleat_profile.material;
    ModelSafetyNTValues v{};
    v.eccs_design = model->eccs_design;
    v.fin_plate_weld = fin && model->check_model_safety;
    v.ignore_eccs_conditions = model->ignore_eccs_conditions;
    // The part bolted to the secondary beam: the fin plate, or the cleat legs.
    v.b_F = Get_Connector_Length_Z(kind, s);
    v.l_F = Get_Connector_Length_X(kind, s);
    v.t_F = Get_NT_Connector_Thickness(kind, s);
    v.f_y_F = mat->fy;
    v.f_u_F = mat->fu;
    v.d_w = s->nt_profile.d_w;
    v.e_x0 = s->nt_e_x0;
    v.n_x = std::min(s->nt_n_x, GELENKANSCHL_MAX_PITCHES + 1);
    v.p_x = s->nt_p_x;
    v.s = s->s;
    v.ue_u = s->ue_u;
    v.e_u = s->e_u;
    v.beta_w = s->nt_profile.material.beta_w;
    v.a_w = s->a_w;
    v.gamma_M0 = model->partial_factors.gamma_M0;
    v.gamma_M2 = model->partial_factors.gamma_M2;
    return Calc_Model_Safety_NT(&v);
}
