// General cross-section: the full update of a reinforced-concrete section
// (working coordinates, limit strains, law tables, initial-strain check), the
// hull of its limit strains, the section forces and Jacobian of a strain
// plane and one equilibrium solve, for a rectangle with bars and a circular
// column outlined by many nodes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "host/consts.h"
#include "kvixextr/xmasque/xmqequi.h"
#include "kvixextr/xmasque/xmqhull.h"
#include "kvixextr/xmasque/xmqupd.h"

namespace {

XmasqueLaw *add_copy(XmasqueSection *s, const char *name)
{
    XmasqueLaw *law = Copy_Xmasque_Law(Find_Xmasque_Builtin_Law(name));
    Add_Xmasque_Law(s, law);
    return law;
}

// A concrete polygon of n nodes on a circle of radius 0.3 (or the four
// corners of a 0.3 x 0.5 rectangle for n = 4) and m bars inside it.
XmasqueSection *make_section(int n, int m)
{
    XmasqueSection *s = Create_Xmasque_Section(1, 0);
    XmasqueLaw *concrete = add_copy(s, "C30/37");
    XmasqueLaw *steel = add_copy(s, "BSt 500 SA");
    XmasqueGroup *poly = Create_Xmasque_Polygon_Group(1, concrete);
    Add_Xmasque_Group(s, poly);
    XmasqueNode *first = nullptr, *prev = nullptr;
    for (int i = 0; i < n; i++) {
        double y, z;
        if (n == 4) {
            y = (i == 1 || i == 2) ? 0.15 : -0.15;
            z = i >= 2 ? 0.25 : -0.25;
        } else {
            y = 0.3 * std::cos(TWO_PI * i / n);
            z = 0.3 * std::sin(TWO_PI * i / n);
        }
        XmasqueNode *node = Create_Xmasque_Node(i + 1, y, z);
        Add_Xmasque_Node(s, node);
        if (prev) {
            XmasqueEdge *e = Create_Xmasque_Edge(i, prev, node, 0.0);
            Add_Xmasque_Edge(s, e);
            Add_Xmasque_Polygon_Edge(poly, e);
        } else {
            first = node;
        }
        prev = node;
    }
    XmasqueEdge *close = Create_Xmasque_Edge(n, prev, first, 0.0);
    Add_Xmasque_Edge(s, close);
    Add_Xmasque_Polygon_Edge(poly, close);
    for (int i = 0; i < m; i++) {
        const double a = TWO_PI * i / m;
        XmasqueNode *node = Create_Xmasque_Node(1000 + i, 0.1 * std::cos(a), 0.2 * std::sin(a));
        Add_Xmasque_Node(s, node);
        XmasqueGroup *bar = Create_Xmasque_Point_Group(2 + i, steel);
        Add_Xmasque_Group(s, bar);
        Add_Xmasque_Group_Point(bar, node, 3.14e-4);
    }
    Set_Xmasque_Section_Axes(s, 0.01, -0.02, 0.3, 0);
    return s;
}

// Everything recomputed, as after a change of the section.
void BM_UpdateRCSection(benchmark::State &state)
{
    XmasqueSection *s = make_section((int)state.range(0), (int)state.range(1));
    for (auto _ : state) {
        if (!Update_Xmasque_Section(s, XMASQUE_SF_RESETTABLE))
            state.SkipWithError("update failed");
        benchmark::DoNotOptimize(s->limits);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_UpdateRCSection)->Args({4, 8})->Args({64, 16})->Args({1024, 64});

// An update with nothing stale: what every analysis call pays.
void BM_UpdateRCSectionCurrent(benchmark::State &state)
{
    XmasqueSection *s = make_section(4, 8);
    if (!Update_Xmasque_Section(s, 0))
        state.SkipWithError("update failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(Update_Xmasque_Section(s, 0));
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_UpdateRCSectionCurrent);

void BM_HullRCSection(benchmark::State &state)
{
    XmasqueSection *s = make_section((int)state.range(0), (int)state.range(1));
    if (!Update_Xmasque_Section(s, 0))
        state.SkipWithError("update failed");
    for (auto _ : state) {
        if (!Convex_Hull(s))
            state.SkipWithError("hull failed");
        benchmark::DoNotOptimize(s->hull->diagonal_slope);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_HullRCSection)->Args({4, 8})->Args({64, 16})->Args({1024, 64});

// Forces of a plane that cuts the concrete into all three parts of its law.
void BM_ForcesRCSection(benchmark::State &state)
{
    XmasqueSection *s = make_section((int)state.range(0), (int)state.range(1));
    const XmasqueStrainPlane p = {{0.4, -1.0, 8.0, 0.0}};
    for (auto _ : state) {
        XmasqueForces f;
        if (!Calc_Xmasque_Section_Forces(s, &p, 1.0, &f))
            state.SkipWithError("forces failed");
        benchmark::DoNotOptimize(f);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_ForcesRCSection)->Args({4, 8})->Args({64, 16});

void BM_JacobianRCSection(benchmark::State &state)
{
    XmasqueSection *s = make_section(4, 8);
    const XmasqueStrainPlane p = {{0.4, -1.0, 8.0, 0.0}};
    for (auto _ : state) {
        XmasqueIntegrals j;
        if (!Calc_Xmasque_Force_Jacobian(s, &p, 1.0, &j))
            state.SkipWithError("Jacobian failed");
        benchmark::DoNotOptimize(j);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_JacobianRCSection);

// One equilibrium solve of a reinforced-concrete rectangle from the elastic
// start plane, for the forces of a cracked bending state.
void BM_EquilibriumRCRectangle(benchmark::State &state)
{
    XmasqueSection *s = make_section(4, 8);
    const XmasqueStrainPlane p = {{0.4, -0.3, 4.0, 0.0}};
    XmasqueForces f;
    if (!Calc_Xmasque_Section_Forces(s, &p, 1.0, &f))
        state.SkipWithError("forces failed");
    const XmasqueIterCtl ctl = {1e-6, 100};
    for (auto _ : state) {
        XmasqueStrainSolution sol = {};
        if (!Solve_Xmasque_Equilibrium_Plane(s, &f, &ctl, 1.0, &sol, 0))
            state.SkipWithError("no equilibrium");
        benchmark::DoNotOptimize(sol);
    }
    Free_Xmasque_Section(s);
}
BENCHMARK(BM_EquilibriumRCRectangle);

} // namespace
