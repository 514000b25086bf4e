// Classification of a section by the c/t limits of its lines after the
// stresses of a load: run once per member and load combination.
#include "kvixextr/seccheck/secbuf.h"
#include "kvixextr/seccheck/secctlim.h"
#include "kvixextr/seccheck/secvals.h"
#include "stahl_ec3/reset.h"

#include <benchmark/benchmark.h>

static bool ipe300_stresses(void)
{
    SectionDefinition d;
    Init_Section_Definition(&d);
    SectionShapeValues s{30, 15, 0.71, 1.07, 0, 0, 0, 0, 0, 0};
    (void)Set_Section_Definition_User(&d, 5, 100, 0, 0, &s, &s);
    if (!Calc_Section_Definition_Values(&d, 0.5, nullptr, 4))
        return false;
    // This call reports success as 0, while the values call above reports it as nonzero.
    return Calc_Section_Stresses(-300, 0, 50, 0, 8000, 0, 0, 0) == 0;
}

static void BM_Classify_Section_Lines(benchmark::State &state)
{
    Reset_All_State();
    // After SkipWithError the loop makes no passes, so no return is needed.
    if (!ipe300_stresses())
        state.SkipWithError("section not computed");
    SectionClassRequest rq{1, 1, 355, 210000, 322.7, 1.0, nullptr};
    SectionClassResult r{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Classify_Section_Lines(&rq, &r));
}
BENCHMARK(BM_Classify_Section_Lines);

static void BM_Calc_Line_Ct_Limits(benchmark::State &state)
{
    Reset_All_State();
    if (!ipe300_stresses())
        state.SkipWithError("section not computed");
    CtLimitsContext rq{1, 1, 355, 1.0, 1.0, nullptr};
    CtLimitsResult r{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Calc_Line_Ct_Limits(&rq, &r));
}
BENCHMARK(BM_Calc_Line_Ct_Limits);
