// Speed of the profile sketch: a rolled I-section with dimension lines and
// marks, into a caller's graphic and as a self-fitted sketch, and the outline
// polygon alone.
#include "itools/ioli/ioliplot.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/profoutline.h"
#include "stahl_ec3/sketch/profsketch.h"

#include <benchmark/benchmark.h>
#include <cstdio>

// Measures two calls on a profile whose dimensions ipe_300 sets by hand, without a library lookup.
// The sketch benchmark runs once per argument: 0 draws into a graphic opened before the loop, 1
// leaves the fitting to the sketch. Drawing relies on shared plot state, which is reset before and
// after the run. The outline benchmark needs no output file and fills two local arrays.
static SteelProfile ipe_300(void)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.source = PROFILE_SOURCE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 300;
    p.t_w = 7.1;
    p.b_fo = p.b_fu = 150;
    p.t_fo = p.t_fu = 10.7;
    p.rolled = 1;
    p.r = 15;
    p.y_s = -75;
    p.z_s = 150;
    return p;
}

static void BM_Profile_Sketch(benchmark::State &state)
{
    FILE *oli = fopen("/dev/null", "w");
    Reset_Plot_State();
    Init_Plot_Colour_Table();
    SteelProfile p = ipe_300();
    ProfileSketch s;
    Clear_Profile_Sketch(&s);
    s.profile = &p;
    s.fill_slot = 5;
    s.line_kind = 1;
    bool own = state.range(0) != 0;
    if (!own) {
        Begin_OLI_Graphic(oli, -200, 400, 200, -100, 0.04, 0.04, 0.0, nullptr);
        Set_Plot_Colour_Mode(1);
        // 25 is 1 / 0.04, the reciprocal of the scale given to Begin_OLI_Graphic, so change the
        // two together.
        s.units_per_cm = 25;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Plot_Profile_Sketch(&s, oli, 0, 1, 1));
    fclose(oli);
    Reset_Plot_State();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Profile_Sketch)->Arg(0)->Arg(1);

static void BM_Profile_Outline(benchmark::State &state)
{
    SteelProfile p = ipe_300();
    int n = 0;
    double x[PROFILE_OUTLINE_MAX_POINTS], y[PROFILE_OUTLINE_MAX_POINTS];
    for (auto _ : state) {
        // Passed by address, so both are set again in each pass to give every call the same start.
        double px = 1000, py = 2000;
        benchmark::DoNotOptimize(
            Calc_Profile_Sketch_Outline(&p, 0, 0, 0, &px, &py, 30, &n, x, y, PROFILE_OUTLINE_MAX_POINTS, nullptr, nullptr));
        benchmark::DoNotOptimize(x[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Profile_Outline);
