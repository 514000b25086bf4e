// Profile lookups of the shipped library: by name from the table (a search
// per lookup, and the cached repeat), the member lookup (kept, and the first
// of a run), and from the profile database by name
// (binary search) and by alias (a pass over the file).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "kvixextr/profil/profil.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/profil/profilman.h"

namespace {

const char *const NAMES[] = {"HE1000A", "IPE300", "L100X50X8", "MSH100X60X8.0", "R168.3X8.0", "U300", "UPN80"};
const char *const DB_NAMES[] = {"HE 1000 A", "IPE 300", "L 100 X 50 X 8", "RHS 100 X 60 X 8.0", "UPN 80"};

void Use_Built_Library(void)
{
    setenv("DATA", STAHL_BINARY_DIR "/data", 1);
}

void BM_TableLookup(benchmark::State &state)
{
    Use_Built_Library();
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    size_t i = 0;
    for (auto _ : state) {
        Clear_Profil_Cache();
        benchmark::DoNotOptimize(Get_Profil_Values(NAMES[i++ % 7], v, code));
    }
}
BENCHMARK(BM_TableLookup);

void BM_CachedLookup(benchmark::State &state)
{
    Use_Built_Library();
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    for (auto _ : state)
        benchmark::DoNotOptimize(Get_Profil_Values("IPE300", v, code));
}
BENCHMARK(BM_CachedLookup);

// The database file without the lookup cache: one search per call.
void BM_DatabaseByName(benchmark::State &state)
{
    Use_Built_Library();
    size_t i = 0;
    for (auto _ : state) {
        ProfilDataRecord *r = Search_ProfilData_File(DB_NAMES[i++ % 5]);
        benchmark::DoNotOptimize(r);
        Free_ProfilData_Record(r);
    }
}
BENCHMARK(BM_DatabaseByName);

void BM_DatabaseByAlias(benchmark::State &state)
{
    Use_Built_Library();
    size_t i = 0;
    for (auto _ : state) {
        ProfilDataRecord *r = Search_ProfilData_File(NAMES[i++ % 7]);
        benchmark::DoNotOptimize(r);
        Free_ProfilData_Record(r);
    }
}
BENCHMARK(BM_DatabaseByAlias);

void BM_MemberLookupFromTable(benchmark::State &state)
{
    Use_Built_Library();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Read_Profil_Record_By_Name(NAMES[i++ % 7]));
}
BENCHMARK(BM_MemberLookupFromTable);

// The first member lookup of a run (what a refresh of one connection pays):
// nothing kept, the library file read up to the name.
void BM_MemberLookupFirstOfARun(benchmark::State &state)
{
    Use_Built_Library();
    size_t i = 0;
    for (auto _ : state) {
        Clear_ProfilData_Cache();
        benchmark::DoNotOptimize(Read_Profil_Record_By_Name(NAMES[i++ % 7]));
    }
}
BENCHMARK(BM_MemberLookupFirstOfARun);

} // namespace
