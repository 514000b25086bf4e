// The getter of the national-annex set in force (called by every check),
// reading a whole EN 1992 block, the largest part block, and a whole set file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "nad/nadec2.h"
#include "nad/nadfile.h"
#include "nad/nadset.h"

namespace {

// Times the national-annex getter and two readers. Each reader benchmark writes its own input once
// to a temporary file and reads it back in every round, so the writing stays outside the timing.
void BM_GetEC3Params(benchmark::State &state)
{
    Set_NAD_By_Name("Deutschland");
    for (auto _ : state)
        benchmark::DoNotOptimize(Get_NAD_EC3_Params()->ec3_1.gamma_M1);
}
BENCHMARK(BM_GetEC3Params);

void BM_ReadEC2Block(benchmark::State &state)
{
    NadEC2Params p;
    Init_NAD_EC2(&p);
    FILE *f = std::tmpfile();
    if (!f) {
        state.SkipWithError("no temporary file");
        return;
    }
    if (Write_NAD_EC2(f, &p) != WRITE_OK) {
        state.SkipWithError("block not written");
        std::fclose(f);
        return;
    }
    for (auto _ : state) {
        // A read leaves the stream past the block, so each round must return to the start. The
        // first rewind also makes the switch from writing to reading that C requires on one
        // stream.
        std::rewind(f);
        benchmark::DoNotOptimize(Read_NAD_EC2(f, &p));
    }
    std::fclose(f);
}
BENCHMARK(BM_ReadEC2Block);

void BM_ReadSetFile(benchmark::State &state)
{
    // Static storage keeps the whole set off the stack; the call below fills it again on each run.
    static NadParamSet set;
    Init_NAD_Set_DE(&set);
    FILE *f = std::tmpfile();
    if (!f) {
        state.SkipWithError("no temporary file");
        return;
    }
    if (Write_NAD_File(f, &set) != WRITE_OK) {
        state.SkipWithError("set not written");
        std::fclose(f);
        return;
    }
    for (auto _ : state) {
        std::rewind(f);
        benchmark::DoNotOptimize(Read_NAD_File(f, &set));
    }
    std::fclose(f);
}
BENCHMARK(BM_ReadSetFile);

} // namespace
