// Rendering a long print list into a PDF: the print list of 10,000 load
// combinations, each with its heading (a bookmark), formula lines with
// subscripts, print-font symbols and verdicts, and a small framed table.
// Goal: under 100 ms a page (the counter time_per_page).
#include "host/hostpdf.h"
#include "itools/ioliwrt.h"
#include "itools/ioliwrthd.h"
#include "itools/verdict.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string long_list(int combinations)
{
    char path[] = "/tmp/bench_oliXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return "";
    close(fd);
    FILE *f = fopen(path, "w");
    Init_OLI_Headings(0, 0, 1);
    Set_OLI_Bookmark_Level(6);
    Set_OLI_Bookmark_Group_Level(1);
    fputs("#CONTENTS\n POS. 1: Trägeranschluss\n", f);
    Write_OLI_Heading(f, 1, "Nachweise");
    for (int lc = 1; lc <= combinations; ++lc) {
        Write_OLI_Heading(f, 2, "Lk %d", lc);
        double u = 0.5 + 0.6 * (lc % 7) / 7.0;
        Print_OLI_Text(f, "Querkraft  V╬\\Ed╬r = %.2lf kN,  └╬\\M2╬r = 1.25\n", 100.0 + lc % 50);
        Print_OLI_Text(f, "Nachweis: V╬\\Ed╬r/V╬\\Rd╬r = %.3lf  %s  1  %s\n", u, u > 1 ? ">" : "¾",
                       u > 1 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
        End_OLI_Para(f);
        fprintf(f,
                "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n ╬r  Nr ╬r    N  ╬r Typ   \n"
                " ╬r     ╬r   kN  ╬r      \n    1 %6.2f  IPE \n#END_OF_TEXT\n#OLI_YPOS 1 -0.400\n",
                lc * 0.25);
    }
    fclose(f);
    return path;
}

static void BM_Render_Long_List(benchmark::State &state)
{
    std::string oli = long_list((int)state.range(0));
    std::string pdf = oli + ".pdf";
    OliPdfReport report{};
    for (auto _ : state) {
        if (!Host_Render_OLI_PDF(oli.c_str(), pdf.c_str(), &report)) {
            state.SkipWithError(report.error);
            break;
        }
    }
    state.counters["pages"] = report.pages;
    // pages a second, inverted: the time of a page (shown as "3.2ms")
    state.counters["time_per_page"] =
        benchmark::Counter(report.pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    unlink(oli.c_str());
    unlink(pdf.c_str());
}
BENCHMARK(BM_Render_Long_List)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
