// Throughput of the print-list paragraph writer: formula lines as the checks
// write them, with a format change every few lines.
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

#include <benchmark/benchmark.h>
#include <cstdio>

static void BM_Formula_Lines(benchmark::State &state)
{
    FILE *out = fopen("/dev/null", "w");
    End_OLI_Para(nullptr);
    int i = 0;
    for (auto _ : state) {
        if (i % 8 == 0) {
            Set_OLI_Indent((i / 8) % 2 ? 0.3 : 0.0);
            Add_OLI_Space_Before(0.3);
        }
        Print_OLI_Text(out, "%sV╬\\Rd╬r = %.2lf kN %s V╬\\Ed╬r = %.2lf kN  %s\n", OLI_Line_Prefix, 123.456 + i,
                       Get_OLI_Sign_Ge(123.456 + i, 100.0), 100.0, Get_OLI_Ok());
        ++i;
    }
    End_OLI_Para(out);
    fclose(out);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Formula_Lines);
