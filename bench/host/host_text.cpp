// Text measuring of the host, as word wrapping of the print list uses it:
// prefixes of a line measured one character longer each time.
#include "host/host.h"

#include <benchmark/benchmark.h>

#include <cstring>

static void BM_MeasurePrefixes(benchmark::State &state)
{
    Init_RFont();
    Pop_RFont(0x1000);
    const char *line = "Die Tragf\x84higkeit der Schrauben auf Abscheren ist nachgewiesen, "
                       "der Lochleibungswiderstand des Blechs ebenfalls.";
    int n = (int)strlen(line);
    for (auto _ : state) {
        int sum = 0;
        for (int k = 1; k <= n; k++) {
            int x1, y1, x2, y2;
            pxQTxX(line, k, &x1, &y1, &x2, &y2);
            sum += x2 - x1;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
    Push_RFont();
}
BENCHMARK(BM_MeasurePrefixes);

static void BM_FillPolygon(benchmark::State &state)
{
    Host_Set_Screen_Size(1280, 1024);
    Init_Grafik_Mode();
    int x[4] = {100, 300, 280, 120}, y[4] = {100, 120, 300, 280};
    for (auto _ : state)
        pxFill(4, x, y);
}
BENCHMARK(BM_FillPolygon);
