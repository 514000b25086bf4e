// The full torsion and warping run of a thin-walled section in outline mode
// (winged edges, outlines, result tree, outline integrals, shear flows with
// closed cells, warping, shear centre and secondary flows), for a rolled I
// and for a two-cell box.
#include <benchmark/benchmark.h>

#include "bench/kvixextr/dwqbmodels.h"
#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbintg.h"
#include "kvixextr/dwqb/dwqboutl.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbshr.h"
#include "kvixextr/dwqb/dwqbwing.h"

namespace {

// A two-cell box of 40 x 25 cm with a middle web.
void build_two_cells(void)
{
    Reset_DWQB_Model();
    const double pts[6][2] = {{0, 0}, {20, 0}, {40, 0}, {40, 25}, {20, 25}, {0, 25}};
    for (int i = 0; i < 6; i++)
        Add_DWQB_Node(i + 1, pts[i][0], pts[i][1]);
    for (int i = 0; i < 6; i++)
        Add_DWQB_Line_Const_Thickness(i + 1, i + 1, (i + 1) % 6 + 1, i % 3 ? 1.2 : 1.6);
    Add_DWQB_Line_Const_Thickness(7, 2, 5, 1.0);
}

double torsion_and_warping(void)
{
    int rc = Winged_Edge_Structure();
    rc |= Set_Line_Outlines();
    rc |= Init_DWQB_Result_Buffer();
    Calc_DWQB_Outline_Integrals();
    Calc_DWQB_Shear_Results();
    Calc_DWQB_Torsion_Results();
    return rc + Get_DWQB_Section_Warping_Values()->v[DWQB_WV_IW];
}

void BM_RolledITorsionAndWarping(benchmark::State &state)
{
    for (auto _ : state) {
        build_rolled_i();
        benchmark::DoNotOptimize(torsion_and_warping());
    }
}
BENCHMARK(BM_RolledITorsionAndWarping);

void BM_TwoCellBoxTorsionAndWarping(benchmark::State &state)
{
    for (auto _ : state) {
        build_two_cells();
        benchmark::DoNotOptimize(torsion_and_warping());
    }
}
BENCHMARK(BM_TwoCellBoxTorsionAndWarping);

} // namespace
