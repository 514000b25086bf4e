// The typed connection at its limits: a batch refresh of the default
// connection with 10,000 load combinations, print list included (goal: the
// whole refresh under 1 s), and the capacity search of every entry of the
// sample catalogue and of the full-size catalogue that typgen --full makes
// (goal: under 0.3 ms a catalogue entry, the counter "entry").
#include "stahl_ec3/reset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A project folder under the temporary folder with the environment of a run.
struct Project {
    std::string dir;
    Project()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/typbenchXXXXXX";
        if (mkdtemp(pattern.data()))
            dir = pattern;
        setenv("EXEC", STAHL_BINARY_DIR, 1);
        setenv("DATA", STAHL_BINARY_DIR "/data", 1);
        setenv("TEMP", dir.c_str(), 1);
        setenv("DRAM", dir.c_str(), 1); // the user's national-annex sets
        unsetenv("STAHL_EC3_PRIVATE");
    }
    ~Project()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// The input file of the default connection with n load combinations.
bool write_input(const std::string &path, int n)
{
    TypverbRecord rec{};
    Reset_Typverb(&rec);
    Alloc_Gelenklasten(&rec.loads, n, GELENKLASTEN_MODE_HINGE);
    for (int i = 0; i < n; ++i) {
        std::snprintf(rec.loads.rows_b[i].name, sizeof rec.loads.rows_b[i].name, "LK %d", i + 1);
        rec.loads.rows_b[i].V1z = 20000.0 + 10.0 * (i % 5000);
    }
    rec.props.results_mode = OLI_RESULTS_TABULAR;
    FILE *f = std::fopen(path.c_str(), "w");
    bool ok = f && Write_Typverb(f, &rec) == IO_OK;
    if (f)
        ok = std::fclose(f) == 0 && ok;
    Free_Typverb(&rec);
    return ok;
}

void BM_Typverb_Refresh_10000(benchmark::State &state)
{
    Reset_All_State();
    Project p;
    const int n = GELENKLASTEN_MAX_ROWS;
    if (p.dir.empty() || Read_Typverb_Catalog() != 0 || !write_input(p.dir + "/TYP1_01.INP", n)) {
        state.SkipWithError("no project folder");
        return;
    }
    std::string code = "TYP1";
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd) || chdir(p.dir.c_str()) != 0) {
        state.SkipWithError("no project folder");
        return;
    }
    for (auto _ : state) {
        char *argv[] = {(char *)"stahl_ec3", code.data(), (char *)"1", (char *)"1", (char *)"1", (char *)"-refresh",
                        nullptr};
        int rc = Run_Stahl_Ec3(6, argv);
        if (rc != STAHL_EXIT_OK)
            state.SkipWithError("the refresh failed");
        Reset_All_State();
    }
    (void)!chdir(cwd);
    state.counters["combination"] =
        benchmark::Counter((double)n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Typverb_Refresh_10000)->Unit(benchmark::kMillisecond);

// The capacity search of every entry of the catalogue read last, as the
// selection page runs it; the number of entries with a capacity.
int search_all_entries(TypverbRecord &rec)
{
    const int count = Get_Typverb_Catalog_Count();
    int found = 0;
    for (int i = 1; i <= count; ++i) {
        Init_Typverb(&rec);
        rec.entry.number = i;
        (void)Fill_Typverb_Entry(&rec.entry);
        Set_Typverb_Entry_Cleat(&rec.entry);
        rec.type = Get_Typverb_Type_Code(&rec.entry);
        rec.entry.chosen = 100.0;
        // The bolt grade the selection page sets with the entry.
        rec.bolt_class = Get_Typverb_Grade_Class(rec.entry.bolt_grade);
        Calc_Typverb(&rec, nullptr);
        found += rec.error == TYPVERB_CALC_OK && rec.capacity > 0.0;
    }
    return found;
}

void capacity_benchmark(benchmark::State &state, bool full)
{
    Reset_All_State();
    Project p;
    const std::string path = p.dir + "/EC3_TypVIS.dat";
    const std::string typgen = "'" STAHL_BINARY_DIR "/typgen' '" STAHL_BINARY_DIR "/data' '" + path + "' --full";
    if (full ? (std::system(typgen.c_str()) != 0 || Read_Typverb_Catalog_File(path.c_str()) != 0)
             : Read_Typverb_Catalog() != 0) {
        state.SkipWithError("no catalogue");
        return;
    }
    const int count = Get_Typverb_Catalog_Count();
    TypverbRecord rec{};
    int found = 0;
    for (auto _ : state)
        found = search_all_entries(rec);
    state.counters["entries"] = count;
    state.counters["capacities_found"] = found;
    state.counters["entry"] =
        benchmark::Counter((double)count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Free_Typverb(&rec);
}

void BM_Typverb_Capacity_All_Entries(benchmark::State &state)
{
    capacity_benchmark(state, false);
}
BENCHMARK(BM_Typverb_Capacity_All_Entries)->Unit(benchmark::kMillisecond);

void BM_Typverb_Capacity_Full_Catalogue(benchmark::State &state)
{
    capacity_benchmark(state, true);
}
BENCHMARK(BM_Typverb_Capacity_Full_Catalogue)->Unit(benchmark::kMillisecond);

} // namespace
