// One full redraw of the window: the whole screen surface copied into the
// window and shown (goal: under 5 ms). Needs a display (xvfb-run works);
// without one the benchmark says why and measures nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "host/hostpx.h"
#include "host/hostwin.h"

static void BM_WindowFullRedraw(benchmark::State &state)
{
    Host_Window_Enable(1);
    if (!Init_Grafik_Mode() || !Host_Window_Is_Open()) {
        state.SkipWithError(Host_Window_Headless_Reason());
        return;
    }
    int colour = 0;
    for (auto _ : state) {
        // A drawing call marks the whole screen as changed; the present
        // copies and shows all of it.
        pxFgc(colour++ & 15);
        pxDot(0, 0);
        Host_Window_Present();
    }
    state.counters["presents"] = (double)Host_Window_Present_Count();
    Host_Window_Close();
}
BENCHMARK(BM_WindowFullRedraw)->Unit(benchmark::kMillisecond);
