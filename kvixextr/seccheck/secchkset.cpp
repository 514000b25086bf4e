// Settings of the section checks and the grade lookups of a check.
#include "kvixextr/seccheck/secchkset.h"

#include "kvixextr/alguete.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/seccheck/secstrain.h"
#include "kvixextr/stguete.h"
#include "kvixextr/seccheck/tsvgen.h"

#include <cmath>

namespace {
constexpr double DEFAULT_ALU_C = 1.2;
constexpr int MODE_PER_CHECK = 4096;
constexpr double FY_WITHOUT_OPTIONS = 235.0;
constexpr double E_WITHOUT_OPTIONS = 210000.0;
constexpr double G_PRESET = 81000.0;
constexpr int CODE_EN_STEEL = 1;
constexpr int CODE_ALUMINIUM = 2;

struct CheckSettings {
    // The initial values stand here once: Reset_Section_Check_Settings assigns a fresh
    // CheckSettings to get back to them.
    double alu_c = DEFAULT_ALU_C;
    int en_symbols = 0;
    int values_mode = MODE_PER_CHECK;
    int keep = 0;
    SectionCheckKeptResults kept{nullptr, nullptr};
};
CheckSettings settings;
} // namespace

int Get_Check_Code_Set(const int *options)
{
    // The mask drops the flag bits above the code set: 0x30001 gives 1.
    return options ? options[0] & 0xFFFF : -1;
}

double Get_Alu_Yield_Criterion_C(void)
{
    return settings.alu_c;
}

double Set_Alu_Yield_Criterion_C(double value)
{
    double old = settings.alu_c;
    // A NaN fails the first test and infinity the second, so both end at the default.
    settings.alu_c = (value > 0.0 && std::isfinite(value)) ? value : DEFAULT_ALU_C;
    return old;
}

int Set_Section_Check_EN_Symbols(int flag)
{
    int old = settings.en_symbols;
    settings.en_symbols = flag;
    return old;
}

int Get_Section_Check_EN_Symbols(void)
{
    return settings.en_symbols;
}

int Resolve_Section_Values_Mode(int kind, int three_d)
{
    if (settings.values_mode != MODE_PER_CHECK)
        return settings.values_mode;
    if (!three_d)
        return 4;
    return kind == 12 ? 7 : 1;
}

int Set_Section_Values_Mode(int mode)
{
    int old = settings.values_mode;
    // Setting the mode already in force keeps the cached section values.
    if (mode != old) {
        settings.values_mode = mode;
        Invalidate_Section_Values_Cache();
    }
    return old;
}

int Get_Section_Values_Mode(void)
{
    return settings.values_mode;
}

int Set_Keep_Plastic_Results(int flag)
{
    int old = settings.keep;
    settings.keep = flag ? 1 : 0;
    return old;
}

int Get_Keep_Plastic_Results(void)
{
    return settings.keep;
}

SectionCheckKeptResults *Get_Kept_Plastic_Results(void)
{
    // Switching the flag off hides the lists but does not free them; Reset_Section_Check_Settings
    // does that.
    return settings.keep ? &settings.kept : nullptr;
}

int Make_Grade_Id_For_Code(int code_set, int grade)
{
    // Bits above 15 of the grade are dropped before the code bit is set: grade 0x20005 becomes
    // 0x10005 for code set 1 and 5 for the others.
    int id = grade & 0xFFFF;
    return code_set == CODE_EN_STEEL ? id | 0x10000 : id;
}

int Make_Check_Grade_Id(const int *options, int grade)
{
    // No options counts as EN steel here; the -1 of Get_Check_Code_Set would leave bit 16 clear.
    return Make_Grade_Id_For_Code(options ? Get_Check_Code_Set(options) : CODE_EN_STEEL, grade);
}

double Get_Check_Fy(const int *options, int grade_id, double thickness)
{
    if (!options)
        return FY_WITHOUT_OPTIONS;
    if (Get_Check_Code_Set(options) == CODE_ALUMINIUM)
        return Get_Alguete_Fo(grade_id);
    return Get_Stguete_Fy(grade_id, thickness);
}

double Get_Check_E_G(const int *options, int grade_id, double *G)
{
    // Set before the first return, so that G has a value without options too.
    if (G)
        *G = G_PRESET;
    if (!options)
        return E_WITHOUT_OPTIONS;
    if (Get_Check_Code_Set(options) == CODE_ALUMINIUM)
        return Get_Alguete_E_G(grade_id, G);
    return Get_Stguete_E_G(grade_id, G);
}

const char *Get_Check_Grade_Name(const int *options, int grade_id)
{
    if (!options)
        return "?????";
    if (Get_Check_Code_Set(options) == CODE_ALUMINIUM)
        return Get_Alguete_Name(grade_id);
    return Get_Stguete_Name(grade_id);
}

int Check_Check_Grade_Known(const int *options, int grade_id)
{
    if (options && Get_Check_Code_Set(options) == CODE_ALUMINIUM)
        return Check_Alguete_Id_Known(grade_id);
    // The lookup answers an unknown id with the default row, so the id stored in the row tells
    // whether the grade was found.
    return Get_Stguete_Row(grade_id)->id != STGUETE_DEFAULT_ID;
}

void Reset_Section_Check_Settings(void)
{
    // The lists are freed before the assignment below, which sets both heads to null and would
    // lose them. The keep flag is not asked: lists from an earlier run with the flag set go too.
    if (settings.kept.plo)
        Free_PLO_Part_List(settings.kept.plo);
    if (settings.kept.tsv_ex)
        Free_TSV_Ex_Lines(settings.kept.tsv_ex);
    settings = CheckSettings{};
}
