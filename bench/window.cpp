// Redraws of the window (goal: a full sheet under 2 ms). Each needs a display
// (xvfb-run works); without one the benchmark says why and measures nothing.
// - FullRedraw: all of the screen changed (a sheet drawn anew over the whole
//   screen) and shown: the copy into the window and its showing are timed,
//   the drawing is not;
// - FieldChange: one number field of a sheet drawn again with a new value
//   and shown, as after an edit: the drawing and the showing are timed;
// - NothingChanged: a wait that shows the window while nothing was drawn.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "host/hostpx.h"
#include "host/hostwin.h"

namespace {

int open_window(benchmark::State &state)
{
    Host_Window_Enable(1);
    if (!Init_Grafik_Mode() || !Host_Window_Is_Open()) {
        state.SkipWithError(Host_Window_Headless_Reason());
        return 0;
    }
    return 1;
}

void BM_WindowFullRedraw(benchmark::State &state)
{
    if (!open_window(state))
        return;
    int colour = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxBgc(colour++ & 15);
        pxCls();
        state.ResumeTiming();
        Host_Window_Present();
    }
    state.counters["presents"] = (double)Host_Window_Present_Count();
    Host_Window_Close();
}
BENCHMARK(BM_WindowFullRedraw)->Unit(benchmark::kMillisecond);

// A number field as the sheet draws it: white, sunken, its value in the
// edit font.
void draw_field(int x1, int y1, int x2, int y2, double value)
{
    pxFgc(15);
    pxRect(x1, y1, x2, y2);
    pxFgc(8);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(15);
    pxLine(x2, y1, x2, y2);
    pxLine(x1, y2, x2, y2);
    char text[32];
    std::snprintf(text, sizeof text, "%8.2f", value);
    pxFgc(0);
    Pop_RFont(0);
    pxText(x1 + 3, y2 - 4, text, -1);
    Push_RFont();
}

void BM_WindowFieldChange(benchmark::State &state)
{
    if (!open_window(state))
        return;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Host_Window_Present();
    double value = 0;
    for (auto _ : state) {
        draw_field(400, 300, 488, 319, value);
        value += 1.25;
        Host_Window_Present();
    }
    state.counters["presents"] = (double)Host_Window_Present_Count();
    Host_Window_Close();
}
BENCHMARK(BM_WindowFieldChange)->Unit(benchmark::kMicrosecond);

void BM_WindowNothingChanged(benchmark::State &state)
{
    if (!open_window(state))
        return;
    Host_Window_Present();
    for (auto _ : state)
        Host_Window_Present();
    Host_Window_Close();
}
BENCHMARK(BM_WindowNothingChanged)->Unit(benchmark::kMicrosecond);

} // namespace
