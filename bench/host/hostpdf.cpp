// Rendering a long print list into a PDF (goal: under 0.3 ms a page, the
// counter time_per_page; the layout keeps every section whole in one pass,
// a section laid again only where it did not fit):
// - BM_Render_Long_List: the print list of 10,000 load combinations in the
//   shape the hinged connection writes it. Each combination opens its
//   sections (bookmark 19), has its level-1 heading "Lk n" that opens a
//   bookmark group, level-2 headings, formula lines with subscripts,
//   print-font symbols and verdicts, a small framed table, and closes its
//   group and its sections (bookmarks 17 and 20); a final result follows;
// - BM_Render_Refresh_List: the print list a batch refresh of the typed
//   connection writes with 10,000 load combinations (typinp loads, then
//   stahl_ec3 -refresh, both of the build);
// - BM_Lay_Out_*: the layout of the same lists without the drawing;
// - BM_Render_*_Cairo: the same PDFs written through cairo's PDF surface
//   (STAHL_EC3_PDF_WRITER=cairo) instead of the host's own PDF writer.
#include "host/hostoli.h"
#include "host/pdf/hostpdf.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrthd.h"
#include "itools/ioli/verdict.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void write_combination(FILE *f, int lc)
{
    double v = 40.0 + lc % 50, u = 0.5 + 0.6 * (lc % 7) / 7.0;
    End_OLI_Para(f);
    OLI_reserveSpaceCM(f, 3.0f);
    OLI_setBookmark(f, 19, nullptr);
    Write_OLI_Heading_Bookmark(f, 1, 16, "Lk %d", lc);
    Add_OLI_Space_Before(0.3);
    Write_OLI_Heading(f, 2, "Bemessungsschnittgrößen");
    Print_OLI_Text(f, "V╬\\z,Ed╬r = %.2lf kN,  N╬\\Ed╬r = %.2lf kN,  e = 65.0 mm\n", v, -0.1 * v);
    Print_OLI_Text(f, "M╬\\Ed╬r = V╬\\z,Ed╬r x e = %.2lf kNm\n", v * 0.065);
    End_OLI_Para(f);
    Write_OLI_Heading(f, 2, "Schrauben auf Abscheren");
    Print_OLI_Text(f, "F╬\\v,Rd╬r = └╬\\v╬r x f╬\\ub╬r x A╬\\s╬r / └╬\\M2╬r = 0.6 x 80.0 x 2.45 / 1.25 = 94.08 kN\n");
    Print_OLI_Text(f, "Nachweis: V╬\\Ed╬r/(n x F╬\\v,Rd╬r) = %.3lf  %s  1  %s\n", u, u > 1 ? ">" : "¾",
                   u > 1 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    End_OLI_Para(f);
    fprintf(f,
            "#OLI_FLAGS 0x280\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 2\n 5.000000 12.000000\n ╬r  Nr ╬r    N  ╬r Typ   \n"
            " ╬r     ╬r   kN  ╬r      \n    1 %6.2f  IPE \n#END_OF_TEXT\n#OLI_FLAGS 0x380\n#OLI_YPOS 1 -0.400\n",
            lc * 0.25);
    End_OLI_Para(f);
    OLI_setBookmark(f, 17, nullptr);
    OLI_setBookmark(f, 20, nullptr);
}

std::string long_list(int combinations)
{
    char path[] = "/tmp/bench_oliXXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return "";
    close(fd);
    FILE *f = fopen(path, "w");
    Init_OLI_Headings(0, 0, 1);
    Set_OLI_Bookmark_Level(4);
    Set_OLI_Bookmark_Group_Level(1);
    fputs("#NEWPAGE\n", f);
    OLI_setFlags(f, 896);
    OLI_setLayout(f, OLI_LAYOUT_PORTRAIT_A4);
    fputs("#CONTENTS\n POS. 1: Trägeranschluss\n", f);
    Write_OLI_Heading(f, 1, "Eingabedaten");
    Print_OLI_Text(f, "Hauptträger HEA 300, Nebenträger IPE 300, Stirnplatte 10 mm, Schrauben M20 10.9\n");
    End_OLI_Para(f);
    for (int lc = 1; lc <= combinations; ++lc)
        write_combination(f, lc);
    OLI_reserveSpaceCM(f, 3.0f);
    Write_OLI_Heading_Bookmark(f, 1, 0, "Endergebnis");
    Print_OLI_Text(f, "maximale Ausnutzung = 0.929 (Lk 6)  %s\n", Get_OLI_Ok());
    End_OLI_Para(f);
    fclose(f);
    return path;
}

// The print list of a batch refresh with n load combinations, in a folder
// of its own under TEMP (set by the benchmark environment) and made once;
// "" when it cannot be made.
std::string refresh_list(int combinations)
{
    const char *temp = getenv("TEMP");
    const std::string dir = std::string(temp && *temp ? temp : "/tmp") + "/refresh" + std::to_string(combinations);
    const std::string oli = dir + "/TYP1_01.OLI";
    if (access(oli.c_str(), R_OK) == 0)
        return oli;
    std::string command = "mkdir -p '" + dir + "' && '" STAHL_BINARY_DIR "/typinp' loads '" + dir + "/TYP1_01.INP' " +
                          std::to_string(combinations) + " && cd '" + dir +
                          "' && timeout 300 '" STAHL_BINARY_DIR "/stahl_ec3' TYP1 1 1 1 -refresh >/dev/null 2>&1";
    // a refresh ends with exit code 1 when it has written its print list
    int rc = std::system(command.c_str());
    return rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 1 && access(oli.c_str(), R_OK) == 0 ? oli : "";
}

// The PDF of a print list, written again in every iteration.
void render(benchmark::State &state, const std::string &oli)
{
    if (oli.empty()) {
        state.SkipWithError("no print list");
        return;
    }
    std::string pdf = oli + ".pdf";
    OliPdfReport report{};
    for (auto _ : state) {
        if (!Host_Render_OLI_PDF(oli.c_str(), pdf.c_str(), &report)) {
            state.SkipWithError(report.error);
            break;
        }
    }
    state.counters["pages"] = report.pages;
    state.counters["outline"] = report.outline;
    // pages a second, inverted: the time of a page (shown as "3.2ms")
    state.counters["time_per_page"] =
        benchmark::Counter(report.pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    unlink(pdf.c_str());
}

// The same through cairo's PDF surface.
void render_cairo(benchmark::State &state, const std::string &oli)
{
    setenv("STAHL_EC3_PDF_WRITER", "cairo", 1);
    render(state, oli);
    unsetenv("STAHL_EC3_PDF_WRITER");
}

// The layout of a print list alone (the drawings' places are its result).
void lay_out(benchmark::State &state, const std::string &oli)
{
    if (oli.empty()) {
        state.SkipWithError("no print list");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Host_OLI_Picture_Areas(oli.c_str(), nullptr, 0));
}

// A benchmark on the list long_list writes, removed afterwards.
void on_long_list(benchmark::State &state, void (*run)(benchmark::State &, const std::string &))
{
    std::string oli = long_list((int)state.range(0));
    run(state, oli);
    unlink(oli.c_str());
}

void BM_Render_Long_List(benchmark::State &state)
{
    on_long_list(state, render);
}
BENCHMARK(BM_Render_Long_List)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Render_Refresh_List(benchmark::State &state)
{
    render(state, refresh_list((int)state.range(0)));
}
BENCHMARK(BM_Render_Refresh_List)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Render_Long_List_Cairo(benchmark::State &state)
{
    on_long_list(state, render_cairo);
}
BENCHMARK(BM_Render_Long_List_Cairo)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Render_Refresh_List_Cairo(benchmark::State &state)
{
    render_cairo(state, refresh_list((int)state.range(0)));
}
BENCHMARK(BM_Render_Refresh_List_Cairo)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Lay_Out_Long_List(benchmark::State &state)
{
    on_long_list(state, lay_out);
}
BENCHMARK(BM_Lay_Out_Long_List)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Lay_Out_Refresh_List(benchmark::State &state)
{
    lay_out(state, refresh_list((int)state.range(0)));
}
BENCHMARK(BM_Lay_Out_Refresh_List)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
