// Redraws of the window (goal: a full sheet under 2 ms). Each needs a display
// (xvfb-run works); without one the benchmark says why and measures nothing.
// - FullRedraw: all of the screen changed (a sheet drawn anew over the whole
//   screen) and shown: the copy into the window and its showing are timed,
//   the drawing is not;
// - FieldChange: one number field of a sheet drawn again with a new value
//   and shown, as after an edit: the drawing and the showing are timed;
// - NothingChanged: a wait that shows the window while nothing was drawn;
// - SheetDrawnAndShown: a whole sheet as the program's main sheet is built
//   (background, the toolbar's nine pictures from Buttons.bmp, a register,
//   captions, 60 number fields and 12 buttons) drawn anew and shown: the
//   drawing and the showing are timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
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

void BM_WindowSheetDrawnAndShown(benchmark::State &state)
{
    if (!open_window(state))
        return;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    static double values[60];
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 1, 1);
    const int reg = Add_Register_to_PS(4, 6, w - 6, h - 6, 50);
    Add_Member_to_Register(reg, 4, 74, 1, 10001);
    Add_Member_to_Register(reg, 75, 145, 1, 10004);
    for (int i = 0; i < 60; i++) {
        values[i] = 12.5 * i;
        Add_Float_to_PS(200 + 300 * (i % 3), 80 + 30 * (i / 3), "%8.2f", &values[i], 100 + i);
    }
    for (int i = 0; i < 12; i++)
        Add_Single_Button_to_PS(40 + 100 * i, h - 60, 0, 200 + i, "Knopf", nullptr, 0);
    char caption[40];
    for (auto _ : state) {
        pxFgc(GetVYRColor(-1));
        pxRect(0, 0, w - 1, h - 1);
        for (int i = 0; i < 9; i++)
            pxDrawPartialTransparentDIB("Buttons.bmp", 44 * i, 51, 44 * i + 41, 87, w - 428 + 45 * i, 9,
                                        w - 428 + 45 * i + 41, 45, 201, -1, 219, 213, 203);
        pxFgc(BLACK_CI);
        Pop_RFont(0x1000);
        for (int i = 0; i < 60; i++) {
            std::snprintf(caption, sizeof caption, "Wert %d [kN]", i + 1);
            pxText(40 + 300 * (i % 3), 95 + 30 * (i / 3), caption, -1);
        }
        Push_RFont();
        Activate_Prop_Sheet(); // draws the elements and shows the window
    }
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Host_Window_Close();
}
BENCHMARK(BM_WindowSheetDrawnAndShown)->Unit(benchmark::kMillisecond);

} // namespace
