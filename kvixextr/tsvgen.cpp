// Extended partial-internal-forces method (not yet built: no result).
#include "kvixextr/tsvgen.h"

#include <cstring>

// Answers the extended method with fixed values: 0 from the calculations and prints, 2 from
// Set_TSV_Ex_Section_Parts and null from the line functions. Calc_TSV_Ex_Section forwards to
// Calc_TSV_Ex_Result, which clears the result.
int Check_TSV_Ex_Applicable(const SectionRequest *, int, const char *)
{
    return 0;
}

int Set_TSV_Ex_Section_Parts(const int *, const SectionRequest *, SectionCheckData *, const char *)
{
    return 2;
}

int Calc_TSV_Ex_Result(const TsvForces *, const TsvStrength *, const TsvExSection *, TsvExResult *result,
                       TsvExLines **)
{
    if (result) {
        std::memset(result, 0, sizeof *result);
        // Has to follow the zero fill; -1 can be told from a computed 0.
        result->u_pl = -1.0;
    }
    return 0;
}

int Calc_TSV_Ex_Section(const TsvForces *forces, const TsvStrength *strength, const SectionRequest *,
                        SectionCheckData *, int, TsvExResult *result, TsvExLines **lines)
{
    // The section goes in as null and is not read; lines keeps the value the caller gave it.
    return Calc_TSV_Ex_Result(forces, strength, nullptr, result, lines);
}

int Print_TSV_Ex_Section_Lines(FILE *, int, const char *)
{
    return 0;
}

int Print_TSV_Ex_Result(FILE *, int, const char *, const TsvForces *, const TsvExResult *, const TsvExLines *)
{
    return 0;
}

TsvExLines *Ensure_TSV_Ex_Lines(TsvExLines *, int)
{
    return nullptr;
}

void Free_TSV_Ex_Lines(TsvExLines *)
{
}

TsvExLineRow *Find_TSV_Ex_Line(TsvExLines *, int)
{
    return nullptr;
}
