// Plastic limit state by strain iteration (not yet built: no result).
#include "kvixextr/secstrain.h"

#include <cstring>

// Answers the calls of the strain iteration with fixed values and brings the main outputs into a
// defined state. The two result calculations share one path: Calc_DWQB_PLO_Result_For_Check
// forwards to Calc_DWQB_PLO_Result, which clears the result through this helper, nulls the part
// list and returns 0. u_pl is set to -1 after the zero fill, so it can be told from a computed 0.
static void clear_result(PloResult *result)
{
    if (result) {
        std::memset(result, 0, sizeof *result);
        result->u_pl = -1.0;
    }
}

int Calc_DWQB_PLO_Result(const PloForces *, const PloMaterial *, const PloOptions *, PloResult *result,
                         PloPartList **parts)
{
    clear_result(result);
    // The old pointer is overwritten, not freed, so a list from an earlier call must be released
    // or saved first.
    if (parts)
        *parts = nullptr;
    return 0;
}

int Calc_DWQB_PLO_Result_For_Check(const PloForces *forces, const PloMaterial *material, const SectionRequest *,
                                   SectionCheckData *, int, PloResult *result, PloPartList **parts)
{
    // Null options are fine because Calc_DWQB_PLO_Result does not read them; result and parts may
    // be null as well, since both are tested there.
    return Calc_DWQB_PLO_Result(forces, material, nullptr, result, parts);
}

XmasqueSection *Get_DWQB_PLO_TSG_Querschnitt(const PloMaterial *, const TsgLeafList *, double)
{
    return nullptr;
}

int Calc_DWQB_PLO_Limit_State(const PloForces *, const PloMaterial *, const XmasqueIterCtl *, double, int,
                              const TsgLeafList *, double, XmasqueStrainResult *, int, int *)
{
    // Neither the strain result nor the int output is written, so callers must go by the 0.
    return 0;
}

int Check_DWQB_PLO_Applicable(const SectionRequest *, int, const char *)
{
    return 0;
}

int Set_DWQB_PLO_Check_Data(const PloCheckOptions *, const SectionRequest *, SectionCheckData *, const char *)
{
    // 2 where the neighbours give 0: a plain truth test takes it for a yes, although the check
    // data is unchanged.
    return 2;
}

PloPartResult *Find_PLO_Part_Result(PloPartList *, int)
{
    return nullptr;
}

void Free_PLO_Part_List(PloPartList *)
{
}

int Print_DWQB_PLO_Result(FILE *, int, const char *, const PloForces *, const PloResult *, const PloPartList *)
{
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_At_Line(const DwqbTriangulationNode *, XmasqueSection *,
                                                            XmasqueElement *, const PloResult *, const PloPartList *,
                                                            double *, double *)
{
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DwqbTriangulationNode *, const PloResult *,
                                                    const PloPartList *, double *, double *)
{
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DwqbTriangulation *, const PloResult *,
                                                           const PloPartList *, double *)
{
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DwqbTriangulation *, int, const PloResult *,
                                                                 const PloPartList *, double *)
{
    return 0;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DwqbTriangulation *, int, const PloResult *,
                                                              const PloPartList *, double *)
{
    return 0;
}
