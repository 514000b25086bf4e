// Complete check of a bolted lap joint: the order of the sections, the
// refusal of numbers that cannot be judged, and the closing summary.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/boltchk.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/boltpin.h"
#include "material/bolt/boltshr.h"
#include "material/bolt/boltten.h"

#include <cmath>
#include <cstring>

namespace {

struct NumberField {
    double BoltedJointRecord::*field;
    const char *symbol;
};

// The joint's own numbers; those of the plates and the fastener are the
// business of their checks, and every resistance formed from them is guarded
// where it is compared.
const NumberField JOINT_NUMBERS[] = {
    {&BoltedJointRecord::t_packing, "t╬\\p╬r"},
    {&BoltedJointRecord::e1, "e╬\\1╬r"},
    {&BoltedJointRecord::e1_2, "e╬\\1,2╬r"},
    {&BoltedJointRecord::e2, "e╬\\2╬r"},
    {&BoltedJointRecord::p1, "p╬\\1╬r"},
    {&BoltedJointRecord::p2, "p╬\\2╬r"},
    {&BoltedJointRecord::A_net, "A╬\\net╬r"},
    {&BoltedJointRecord::gap, "út"},
    {&BoltedJointRecord::A_nt, "A╬\\nt╬r"},
    {&BoltedJointRecord::A_nv, "A╬\\nv╬r"},
    {&BoltedJointRecord::A_net_L, "A╬\\net,L╬r"},
    {&BoltedJointRecord::L_j, "L╬\\j╬r"},
    {&BoltedJointRecord::slot_bearing_share, "Lochleibungsanteil"},
    {&BoltedJointRecord::F_Ed, "F╬\\Ed╬r"},
    {&BoltedJointRecord::F_Ed_ser, "F╬\\Ed,ser╬r"},
    {&BoltedJointRecord::sum_Fv_Ed, "▓F╬\\v,Ed╬r"},
    {&BoltedJointRecord::Ft_Ed, "F╬\\t,Ed╬r"},
    {&BoltedJointRecord::Ft_Ed_ser, "F╬\\t,Ed,ser╬r"},
    {&BoltedJointRecord::Veff_Ed, "V╬\\eff,Ed╬r"},
    {&BoltedJointRecord::N_Ed, "N╬\\Ed╬r"},
    {&BoltedJointRecord::M_Ed, "M╬\\Ed╬r"},
    {&BoltedJointRecord::M_Ed_ser, "M╬\\Ed,ser╬r"},
};

// 1 (with a red line for each) when a number of the joint is not finite or
// the partial-factor record is missing.
int refuse_unjudgeable_input(const BoltedJointRecord *j, FILE *file)
{
    int errors = 0;
    for (const NumberField &n : JOINT_NUMBERS) {
        if (std::isfinite(j->*n.field))
            continue;
        errors++;
        if (file)
            Print_OLI_Text(file, "%s%s = %.1lf: keine gültige Zahl %s\n", OLI_Line_Prefix, n.symbol, j->*n.field,
                           Get_OLI_Alert());
    }
    if (!j->partial_factors) {
        errors++;
        Print_OLI_Datacheck_Error(file, "Teilsicherheitsbeiwerte");
    }
    if (errors && file)
        Print_OLI_Text(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_OLI_Alert());
    return errors ? 1 : 0;
}

// Bolts, rivets and injection bolts in the order of their sections.
void check_fastener_joint(BoltedJointRecord *j, FILE *file, int level)
{
    const int kind = j->fastener.kind;
    switch (j->shear_category) {
    case JOINT_SHEAR_A:
        Check_Joint_Category_A(j, file, level);
        break;
    case JOINT_SHEAR_B:
        Check_Joint_Category_B(j, file, level);
        break;
    case JOINT_SHEAR_C:
        Check_Joint_Category_C(j, file, level);
        break;
    default:
        break;
    }
    if (kind == FASTENER_BOLT)
        Check_Joint_M12_Rule(j, file, level);
    if (kind == FASTENER_INJECTION_BOLT && j->check_bearing) {
        Check_Joint_Resin_Bearing(j, file, level);
        return;
    }
    Check_Joint_Tension_Category(j, file, level);
    Check_Joint_Shear_Tension(j, file, level);
    if (kind == FASTENER_RIVET)
        return;
    if (j->check_block_tearing)
        Check_Joint_Block_Tearing(j, file, level);
    if (j->check_angle)
        Check_Joint_Angle(j, file, level);
}

// The closing summary: the largest utilisation and the verdict of the joint.
void print_summary(const BoltedJointRecord *j, FILE *file, int level)
{
    const double U = j->results.U_max;
    const bool failed = (j->result_flags & JOINT_FAILED) != 0;
    if (!file || !j->loads_given || !j->summary || !(U > 0.001 || failed))
        return;
    const char *p = OLI_Line_Prefix;
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(file, "%s%sMaximale Ausnutzung", p, level > 1 ? "╬H" : "");
    if (U > 0.001 && U < 999.999) {
        Print_OLI_Text(file, " U╬\\max╬r = %s  %s\n", Get_OLI_Relation_To_One(U).c_str(),
                       U <= 1.0 ? Get_OLI_Ok() : Get_OLI_Not_Ok());
        if (j->result_flags & JOINT_FAIL_GEOMETRY)
            Print_OLI_Red_Note(file, "Voraussetzungen nicht erfüllt (Geometrie)");
    } else {
        // Always closes the line: U_max of 999.999 or more comes only with a failure.
        Print_OLI_Text(file, " nicht ermittelbar\n");
    }
    if (U < -0.001 || U > 1.0 || failed) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", p, Get_OLI_Capacity_Failed());
    } else if (level >= 1) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", p, Get_OLI_Proof_Done());
    }
    Print_OLI_EC3_Condition_Note(file);
}

} // namespace

CheckResult Calc_Bolted_Joint(BoltedJointRecord *j, FILE *file, int level)
{
    if (!j)
        return CHECK_FAILED;
    std::memset(&j->results, 0, sizeof j->results);
    j->result_flags = 0;
    if (refuse_unjudgeable_input(j, file) || Check_Bolted_Joint(j, file, 0)) {
        Fail_Joint(j, 0);
        j->results.U_max = -1.0;
    } else if (j->fastener.kind == FASTENER_PIN) {
        Check_Pin_Joint(j, file, level);
    } else {
        check_fastener_joint(j, file, level);
    }
    print_summary(j, file, level);
    return Fail_If(j->result_flags & JOINT_FAILED);
}
