// Throughput of the print-list graphics: a dimension line with dots (two
// filled circles, two arcs, texts) and a filled circle, into the print list
// and a plot file at the same time.
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplprim.h"
#include "itools/ioli/ioliplspf.h"

#include <benchmark/benchmark.h>
#include <cstdio>

static void BM_Dimension_Lines(benchmark::State &state)
{
    FILE *oli = fopen("/dev/null", "w");
    FILE *spf = fopen("/dev/null", "w");
    Reset_Plot_State();
    Begin_OLI_Graphic(oli, 0, 300, 400, 0, 0.04, 0.04, 0.0, nullptr);
    Set_Dimension_Style(DIM_DOT_MARKS);
    if (state.range(0))
        Begin_SPF_Plot(spf, 0, 300, 400, 0, 0.04, 0.0, "%s", "Bench");
    int i = 0;
    for (auto _ : state) {
        Plot_Length_Dimension(10, 20 + i % 200, 250.3, 20 + i % 200, 0.1, 0);
        ++i;
    }
    End_SPF_Plot();
    if (!state.range(0))
        fclose(spf);
    fclose(oli);
    Reset_Plot_State();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Dimension_Lines)->Arg(0)->Arg(1);

static void BM_Filled_Circles(benchmark::State &state)
{
    FILE *oli = fopen("/dev/null", "w");
    Reset_Plot_State();
    Begin_OLI_Graphic(oli, 0, 0, 400, 300, 0.04, 0.04, 0.3, nullptr);
    int i = 0;
    for (auto _ : state) {
        Plot_Filled_Circle(100 + i % 100, 50, 22);
        ++i;
    }
    fclose(oli);
    Reset_Plot_State();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Filled_Circles);
