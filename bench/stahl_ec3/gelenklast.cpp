// The load-combination table at its limit of 10,000 combinations: writing
// and reading its block, and the compaction the calculation makes of it.
#include "stahl_ec3/gelenkanschl/gelenklast.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// Times three operations on a full table that each benchmark builds for itself with fill_table. A
// row of rows_a gets a name and three values and is then copied to rows_b, so both arrays hold the
// same data. Writing and reading use a temporary file that is rewound at the start of each pass.
// Filling and freeing stay outside the timed loops.
static void fill_table(GelenklastenTable *t)
{
    Alloc_Gelenklasten(t, GELENKLASTEN_MAX_ROWS, GELENKLASTEN_MODE_REFERENCE);
    for (int i = 0; i < t->count; ++i) {
        std::snprintf(t->rows_a[i].name, sizeof t->rows_a[i].name, "LK %d Eigengewicht + Schnee", i + 1);
        t->rows_a[i].N1 = 1000.0 * (i % 17);
        // Falls by 1 per row, from -25000.5 at i = 0 to -25016.5 at i = 16, so no two rows are
        // alike.
        t->rows_a[i].V1z = -25000.5 - i;
        t->rows_a[i].V2y = (i % 3) * 0.002;
        t->rows_b[i] = t->rows_a[i];
    }
}

static void BM_Gelenklasten_Write(benchmark::State &state)
{
    GelenklastenTable t{};
    fill_table(&t);
    FILE *f = std::tmpfile();
    for (auto _ : state) {
        std::rewind(f);
        if (Write_Gelenklasten(f, &t) != IO_OK)
            state.SkipWithError("write failed");
    }
    std::fclose(f);
    Free_Gelenklasten(&t);
}
BENCHMARK(BM_Gelenklasten_Write)->Unit(benchmark::kMillisecond);

static void BM_Gelenklasten_Read(benchmark::State &state)
{
    GelenklastenTable t{};
    fill_table(&t);
    FILE *f = std::tmpfile();
    if (Write_Gelenklasten(f, &t) != IO_OK)
        state.SkipWithError("write failed");
    GelenklastenTable r{};
    for (auto _ : state) {
        // C requires a positioning call such as this between writing a stream and reading it.
        std::rewind(f);
        if (Read_Gelenklasten(f, &r) != IO_OK || r.count != GELENKLASTEN_MAX_ROWS)
            state.SkipWithError("read failed");
    }
    std::fclose(f);
    Free_Gelenklasten(&r);
    Free_Gelenklasten(&t);
}
BENCHMARK(BM_Gelenklasten_Read)->Unit(benchmark::kMillisecond);

static void BM_Gelenklasten_Copy_And_Compact(benchmark::State &state)
{
    GelenklastenTable t{}, c{};
    fill_table(&t);
    for (auto _ : state) {
        // Compaction changes c, so each pass needs a fresh copy; the measured time covers both
        // steps.
        Copy_Gelenklasten(&t, &c);
        Compact_Gelenklasten(&c);
        benchmark::DoNotOptimize(c.count);
    }
    Free_Gelenklasten(&c);
    Free_Gelenklasten(&t);
}
BENCHMARK(BM_Gelenklasten_Copy_And_Compact)->Unit(benchmark::kMillisecond);
