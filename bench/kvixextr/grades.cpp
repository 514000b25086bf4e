// Grade lookups as the checks make them for every plate and section: built-in
// ids by indexing, user ids by the remembered position before any scan.
#include "kvixextr/alguete.h"
#include "kvixextr/stguete.h"
#include "material/material.h"

#include <benchmark/benchmark.h>

static void BM_Stguete_Builtin(benchmark::State &state)
{
    int id = 0x10007;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Get_Stguete_Fy(id, 45.0));
        id ^= 0x1;   // S355 and S355 N/NL in turn
    }
}
BENCHMARK(BM_Stguete_Builtin);

// 200 user grades; the same one asked for again and again is found at once.
static void BM_Stguete_User_Repeated(benchmark::State &state)
{
    Delete_All_Stguete_User_Grades();
    StgueteGrade g = *Get_Stguete_Row(0x10005);
    for (int i = 0; i < 200; ++i) {
        g.id = i;
        g.name = "frei";
        Add_Stguete_User_Grade(&g);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Get_Stguete_Fy(0x8000 | 199, 20.0));
    Delete_All_Stguete_User_Grades();
}
BENCHMARK(BM_Stguete_User_Repeated);

static void BM_Material_Check(benchmark::State &state)
{
    MaterialRecord m;
    Init_Material(&m);
    m.grade = 6;
    double t = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Check_Material(&m, t, nullptr, 0, nullptr));
        t = t > 70.0 ? 10.0 : t + 7.0;
    }
}
BENCHMARK(BM_Material_Check);

static void BM_Alguete_Builtin(benchmark::State &state)
{
    int id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Get_Alguete_Fo(id));
        id = (id + 1) % 97;
    }
}
BENCHMARK(BM_Alguete_Builtin);
