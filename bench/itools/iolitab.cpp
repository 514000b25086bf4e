// Writing the load-combination table of 10000 combinations of four load cases
// into a print list, through the table writer.
#include <benchmark/benchmark.h>

#include "itools/ioli/iolilast.h"

#include <cstdio>

namespace {

void BM_CombinationTable10000(benchmark::State &state)
{
    static const double choice[] = {1.35, 1.5, 1.0, 0.9, 0.0};
    OliCombinationTable table;
    Init_OLI_Combination_Table(4, 10000, &table);
    for (int i = 0; i < table.combinations; ++i)
        for (int j = 0; j < 4; ++j)
            table.combination[i].factor1[j] = choice[(i + 3 * j) % 5];
    FILE *f = fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(Print_OLI_Combination_Table(f, &table));
    fclose(f);
    Free_OLI_Combination_Table(&table);
}
BENCHMARK(BM_CombinationTable10000)->Unit(benchmark::kMillisecond);

} // namespace
