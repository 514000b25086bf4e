// A small fuzzer of outside input, not run by the tests:
//
//   build/fuzzread [seconds] [seed]
//   build/fuzzread --lists <seconds> <seed> <print list>...
//   build/fuzzread --mutate <seed> <file> [numbers]
//
// The first form fuzzes the readers of files in this process. Each round
// takes a seed block of one reader (written by its own writer from a default
// record), damages it (bytes flipped, numbers replaced by huge, negative, NaN
// or cut values, lines doubled or dropped, the text cut short) and feeds it
// to the reader: the blocks above, the typed input file and the catalogue
// (from STAHL_EC3_PRIVATE, by default the data folder beside the program),
// parameter lists, export objects, the section-force result files and the
// '#S' import. A crash or a sanitizer report ends the program; a reader that
// takes longer than a few seconds is a hang (the alarm ends the program and
// names the reader). Every block a reader accepts is written again, read
// again and written once more: the two written blocks must be the same
// (read -> write -> read gives the same record); a difference is printed
// with the input that caused it.
//
// --lists damages the given print lists (besides the damages above: control
// bytes, mark-up with damaged numbers, table heads with huge counts, drawing
// records and picture heads, blocks cut short) and renders each damaged list
// into a PDF (every eighth also its first page into a PNG) in this process,
// as the print does. The list being rendered stands in
// $TMPDIR/fuzzlist-<pid>.oli, so that a crash or a hang leaves it behind.
// Findings: a rendering that fails (the list is there and readable), a
// damage without its line or its text, a PDF that is not one, a rendering
// that takes longer than 20 s (a hang ends the program) or leaves the
// process with more than 1 GB resident; each finding's input is kept as
// $TMPDIR/fuzzlist-<pid>-<n>.oli.
//
// --mutate writes one damaged copy of the file to standard output, with the
// damages of the first form, or with numbers replaced only (the
// whole-program campaign tools/fuzzrefresh.py uses it).
//
// The exit code is the number of findings (at most 100).
#include "host/hostmsg.h"
#include "host/pdf/hostpdf.h"
#include "material/bolt/fastener.h"
#include "material/bolt/fasttab.h"
#include "material/keyfile.h"
#include "material/material.h"
#include "material/plate.h"
#include "material/comp/tstubrec.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "stahl_ec3/gelenkanschl/gelenkio.h"
#include "stahl_ec3/reset.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "vyrlib/vyrcut.h"
#include "vyrlib/vyrexport.h"
#include "vyrlib/vyrparam.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char *current_reader = "";

void on_alarm(int)
{
    static const char text[] = "fuzzread: hang in the reader ";
    (void)!write(2, text, sizeof text - 1);
    (void)!write(2, current_reader, std::strlen(current_reader));
    (void)!write(2, "\n", 1);
    _exit(101);
}

// The bytes of a stream from where it stands to its end; closes it.
std::string rest_of(FILE *f)
{
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    return s;
}

std::string written(const std::function<void(FILE *)> &write_block)
{
    FILE *f = std::tmpfile();
    if (!f)
        return {};
    write_block(f);
    std::fflush(f);
    std::rewind(f);
    return rest_of(f);
}

FILE *stream_of(const std::string &bytes)
{
    FILE *f = std::tmpfile();
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::rewind(f);
    }
    return f;
}

// A reader: its name, a seed block, and the read-and-write of one block
// (an empty text when the reader refused it).
struct Reader {
    const char *name;
    std::vector<std::string> seeds;
    std::function<std::string(const std::string &)> read_write;

    Reader(const char *n, std::vector<std::string> s, std::function<std::string(const std::string &)> rw)
        : name(n), seeds(std::move(s)), read_write(std::move(rw))
    {
    }
    Reader(const char *n, const std::string &seed, std::function<std::string(const std::string &)> rw)
        : Reader(n, std::vector<std::string>{seed}, std::move(rw))
    {
    }
};

// Reads with a record type's family: init, read, write, free.
template <class R>
std::string read_and_write(const std::string &text, const std::function<void(R &)> &init,
                  const std::function<bool(FILE *, R &)> &read, const std::function<void(FILE *, R &)> &write,
                  const std::function<void(R &)> &release)
{
    R r{};
    init(r);
    FILE *f = stream_of(text);
    const bool ok = f && read(f, r);
    if (f)
        std::fclose(f);
    std::string out = ok ? written([&](FILE *g) { write(g, r); }) : std::string();
    release(r);
    return out;
}

// A reader of a record family whose blocks read back as written: its seed is
// the block of a record that init set up.
template <class R>
void add_record_reader(std::vector<Reader> &list, const char *name, const std::function<void(R &)> &init,
                       const std::function<bool(FILE *, R &)> &read, const std::function<void(FILE *, R &)> &write)
{
    R seed;
    init(seed);
    list.push_back({name, written([&](FILE *f) { write(f, seed); }), [=](const std::string &t) {
                        return read_and_write<R>(t, init, read, write, [](R &) {});
                    }});
}

// The readers of the parts: plates, fasteners, T-stubs.
void add_part_readers(std::vector<Reader> &list)
{
    add_record_reader<PlateRecord>(
        list, "plate",
        [](PlateRecord &p) {
            Init_Plate(&p);
            Init_Material_Defaults(&p.mat);
            p.t = 10;
            p.b = 100;
            p.l = 200;
        },
        [](FILE *f, PlateRecord &r) { return Read_Plate(f, &r) == IO_OK; },
        [](FILE *f, PlateRecord &r) { (void)Write_Plate(f, &r); });
    add_record_reader<FastenerRecord>(
        list, "fastener",
        [](FastenerRecord &b) {
            Init_Fastener(&b);
            b.kind = FASTENER_BOLT;
            Set_Bolt_Size(&b, BoltSize::M20);
            Set_Bolt_Class(&b, BoltClass::Bc_8_8);
            (void)Check_Fastener(&b, nullptr, 0);
        },
        [](FILE *f, FastenerRecord &r) { return Read_Fastener(f, &r) == IO_OK; },
        [](FILE *f, FastenerRecord &r) { (void)Write_Fastener(f, &r); });
    add_record_reader<TStub>(
        list, "T-stub",
        [](TStub &s) {
            Init_TStub(&s);
            s.rows = 2;
            s.bolts_per_row = 2;
        },
        [](FILE *f, TStub &r) { return Read_TStub(f, &r) == IO_OK; },
        [](FILE *f, TStub &r) { (void)Write_TStub(f, &r); });
}

// The reader of the hinged-connection block, seeded with every kind, on one
// side and on both, with and without a centred connector.
void add_hinged_connection_reader(std::vector<Reader> &list)
{
    auto init = [](GelenkanschlRecord &g) {
        Init_Gelenkanschl(&g);
        (void)Set_Gelenkanschl_Defaults(&g);
    };
    std::vector<std::string> seeds;
    for (int kind = 0; kind <= 4; ++kind)
        for (int variant = 0; variant < 3; ++variant) {
            GelenkanschlRecord g{};
            init(g);
            GelenkanschlModel &m = g.model;
            m.kind = kind;
            if (variant > 0) {
                Copy_Gelenkanschl_Side(&m.side[0], &m.side[1]);
                m.side[1].present = 1;
            }
            m.side[0].centre_connector = variant == 2;
            (void)Copy_Common_Material_And_Bolts(&m);
            (void)Check_Gelenkanschl_Data(g.design_code, &m, nullptr, 0, 0);
            seeds.push_back(written([&](FILE *f) { (void)Write_Gelenkanschl(f, &g); }));
            Free_Gelenkanschl(&g);
        }
    list.push_back({"hinged connection", seeds, [=](const std::string &t) {
                        return read_and_write<GelenkanschlRecord>(
                            t, init,
                            [](FILE *f, GelenkanschlRecord &r) {
                                return Read_Gelenkanschl(f, &r) == GELENKANSCHL_READ_OK;
                            },
                            [](FILE *f, GelenkanschlRecord &r) { (void)Write_Gelenkanschl(f, &r); },
                            [](GelenkanschlRecord &r) { Free_Gelenkanschl(&r); });
                    }});
}

// The readers of the exchange blocks: parameter lists and export objects.
void add_exchange_readers(std::vector<Reader> &list)
{
    {
        VYRParamList p{};
        const int ints[3] = {1, 150, 7};
        const double d[2] = {1.5, -2.25};
        const char *texts[2] = {"a", "bc"};
        (void)Set_Param_Values(&p, ints, nullptr, 3, nullptr, d, nullptr, 2, nullptr, texts, nullptr, 2, nullptr);
        const std::string seed = written([&](FILE *f) { (void)Write_Param_List(f, &p); });
        Free_Param_List(&p);
        list.push_back({"parameter list", seed, [](const std::string &t) {
                            return read_and_write<VYRParamList>(
                                t, [](VYRParamList &) {},
                                [](FILE *f, VYRParamList &r) { return Read_Param_List(f, 0, 0, 0, &r, 1) == READ_OK; },
                                [](FILE *f, VYRParamList &r) { (void)Write_Param_List(f, &r); },
                                [](VYRParamList &r) { Free_Param_List(&r); });
                        }});
    }
    VYRExportObject *obj = Create_Export_Object(3, 1, 0, "Kontrollpunkt", 0, nullptr);
    const std::string seed = written([&](FILE *f) { (void)Write_Export_Object(f, obj); });
    Free_Export_Object(obj);
    list.push_back({"export object", seed, [](const std::string &t) {
                        FILE *f = stream_of(t);
                        VYRExportObject *o = Read_Export_Object(f);
                        std::fclose(f);
                        std::string out = o ? written([&](FILE *g) { (void)Write_Export_Object(g, o); }) : "";
                        Free_Export_Object(o);
                        return out;
                    }});
}

// The readers of section forces, which have no writers: the result files
// (several cuts, one cut) and the '#S' block.
void add_section_force_readers(std::vector<Reader> &list)
{
    std::string seed = "Kelvrin 3.1\nMULTICUT 1\n2\n\n0x3 1 \xAEK1\xAF 0 0\n0\n0 0 0\n"
                       "\n0x3 2 \xAEK2\xAF 0 0\n0\n1 0 1\n 5\n\xAEx\xAF\nRESULTS\n1 1\n";
    for (int r = 0; r < 2; r++) {
        for (int v = 0; v < 12; v++)
            seed.append(" ").append(std::to_string(r * 100 + v)).append(".5");
        seed += " 1 1.35 \xAELK\xAF \xAE\xAF\n";
    }
    // The result files have no writer: a read must leave either results
    // or none, with row counts that are no negative numbers.
    list.push_back({"section-force result (multi)", seed, [](const std::string &t) {
                        FILE *f = stream_of(t);
                        const int rows = Read_Cut_Multi_Results(f, 2);
                        std::fclose(f);
                        if (Get_Cut_Row_Count(0) < 0 || Get_Cut_Row_Count(1) < 0 || (rows == 0 && Get_Cut_Object(0)))
                            std::fprintf(stderr, "fuzzread: a refused result file left results behind\n");
                        Free_Cut_Import();
                        return std::string();
                    }});
    list.push_back({"section-force result (one cut)", "V:1\n2 6\n 1 2 3 4 5 6 7 8.5 \xAEx\xAF \xAE\xAF\n"
                                                      " 6 5 4 3 2 1 9 0.5 \xAE" "c\xAF \xAE\xAF\n2 Info\n"
                                                      "\xAEK1\xAF \xAE\xAF \xAEi3\xAF \xAEi4\xAF \xAEi5\xAF\n",
                    [](const std::string &t) {
                        FILE *f = stream_of(t);
                        (void)Read_Cut_Results(f);
                        std::fclose(f);
                        Free_Cut_Import();
                        return std::string();
                    }});
    // The '#S' block of section forces: no writer; the read must stay
    // within its columns.
    list.push_back({"'#S' section-force import", "#S Schnittgrößen\n10;20,5;0\n-5 7 8\n1e3 2 3\n#E\n",
                    [](const std::string &t) {
                        FILE *f = stream_of(t);
                        static double c1[KEYWORD_COLUMN_BUFFER], c2[KEYWORD_COLUMN_BUFFER],
                            c3[KEYWORD_COLUMN_BUFFER];
                        int count = 0;
                        (void)Read_Keyword_Columns(f, c1, c2, c3, 3, 100, &count, 'S');
                        std::fclose(f);
                        if (count < 0 || count > 100)
                            std::fprintf(stderr, "fuzzread: '#S' import read %d records\n", count);
                        return std::string();
                    }});
}

// The readers of the typed connections' catalogue and of the typed input
// file over it, where the catalogue file is there.
void add_catalogue_readers(std::vector<Reader> &list)
{
    // The catalogue of typed connections, read from a file.
    const char *priv = std::getenv("STAHL_EC3_PRIVATE");
    const std::string path = std::string(priv ? priv : "data") + "/EC3_TypVIS.dat";
    std::string seed;
    if (FILE *f = std::fopen(path.c_str(), "rb"))
        seed = rest_of(f);
    if (!seed.empty()) {
        list.push_back({"typed-connection catalogue", seed, [](const std::string &t) {
                            char name[] = "/tmp/fuzzcatXXXXXX";
                            const int fd = mkstemp(name);
                            if (fd < 0)
                                return std::string();
                            (void)!write(fd, t.data(), t.size());
                            close(fd);
                            (void)Read_Typverb_Catalog_File(name);
                            unlink(name);
                            return std::string();
                        }});
        // The typed input file over the sample catalogue.
        TypverbRecord rec{};
        (void)Read_Typverb_Catalog();
        Reset_Typverb(&rec);
        const std::string input = written([&](FILE *f) { (void)Write_Typverb(f, &rec); });
        Free_Typverb(&rec);
        list.push_back({"typed input file", input, [](const std::string &t) {
                            return read_and_write<TypverbRecord>(
                                t, [](TypverbRecord &r) { Reset_Typverb(&r); },
                                [](FILE *f, TypverbRecord &r) { return Read_Typverb(f, &r) == IO_OK; },
                                [](FILE *f, TypverbRecord &r) { (void)Write_Typverb(f, &r); },
                                [](TypverbRecord &r) { Free_Typverb(&r); });
                        }});
    }
}

std::vector<Reader> readers()
{
    std::vector<Reader> list;
    add_part_readers(list);
    add_hinged_connection_reader(list);
    add_exchange_readers(list);
    add_section_force_readers(list);
    add_catalogue_readers(list);
    return list;
}

// One damaged copy of the text; numbers_only: only numbers are replaced.
std::string mutate(const std::string &seed, std::mt19937 &rng, bool numbers_only = false)
{
    std::string s = seed;
    static const char *const numbers[] = {"2147483647", "-2147483648", "268435457", "-1",     "0",   "nan",
                                          "inf",        "-inf",        "1e308",     "-50",    "155", "3",
                                          "99999999999", "1",          "2",         "10",     "85",  "0.5",
                                          "4294967297", "-1e300",      "0x7fffffff", "1e-320"};
    const int edits = 1 + (int)(rng() % 4);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const size_t at = rng() % s.size();
        switch (numbers_only ? 1 : rng() % 6) {
        case 0: s[at] = (char)(rng() & 0xFF); break;
        case 1: { // a number replaced
            size_t b = at;
            while (b > 0 && (std::isdigit((unsigned char)s[b - 1]) || s[b - 1] == '.' || s[b - 1] == '-'))
                --b;
            size_t end = at;
            while (end < s.size() && (std::isdigit((unsigned char)s[end]) || s[end] == '.' || s[end] == '-'))
                ++end;
            s.replace(b, end - b, numbers[rng() % (sizeof numbers / sizeof *numbers)]);
            break;
        }
        case 2: s.resize(at); break;
        case 3: { // a line doubled
            const size_t b = s.rfind('\n', at), end = s.find('\n', at);
            const size_t from = b == std::string::npos ? 0 : b + 1;
            const std::string line = s.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
            s.insert(from, line);
            break;
        }
        case 4: { // a line dropped
            const size_t b = s.rfind('\n', at), end = s.find('\n', at);
            const size_t from = b == std::string::npos ? 0 : b + 1;
            s.erase(from, end == std::string::npos ? std::string::npos : end - from + 1);
            break;
        }
        default: s.insert(at, 1, (char)(rng() & 0xFF)); break;
        }
    }
    return s;
}

// Pieces of print lists that the writers never put there: blocks with
// damaged heads and counts, drawing records with huge or absurd numbers,
// picture heads, layout records beyond the page.
const char *const list_lines[] = {
    "#SHOWTABLE\n 2147483647 0 0\n",
    "#SHOWTABLE\n 0 0 0\n 1e9 -1e9 -1 -1 99999999\n 5 12\n a\n#END_OF_TEXT\n",
    "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 4\n 1e300 -1e300 nan 4294967297 5\n \xCE{R 3903 0 1 0 1}a\n#END_OF_TEXT\n",
    "#SHOWTABLE\n 1 2 3\n",
    "#SHOWPARA\n0x40\n4\n0x0 2147483647\n",
    "#SHOWPARA\n0xFFFFFFFF\n4\n",
    "#SHOWPARA\n0x7f0\n-2147483648\n4 1e300\n4 -1e300 2 1e9\n0x0 3\n2 1\n2 -5\n2 1e5\n-1e300\n4 1\n1 2\n-1\n x\n"
    "#END_OF_TEXT\n0x1004\n4 -1e300\n",
    "#SHOWGRAFIC\n 1 1 1\n a\n b\n c\n 1 1 1\n d\n e\n f\n-999 65536 3\n w\n0 1e4 0 1e4\n t\n"
    " 18 4 -1e6 -1e6 1e6 -1e6 1e6 1e6 -1e6 1e6\n 20 5\n 24 -1e6 -1e6 1e6 1e6\n -1\n",
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 0.001 0 0.001\n 27 0 0 \xAEgelenkanschl_x\xAF\n -1\n",
    "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n2147483647\n-1e4 1e4 -1e4 1e4\n",
    " 38 8 0 0 0 0 0 0 0 0\n 6 10\n 1 -1e6 -1e6 1e6 1e6\n",
    " 27 0 0 \xAEtypverb_x\xAF\n",
    " 10 0 0 0 0 2147483647 \xAE\xCE{C 1 2 3}x\xAF\n",
    " 13 -50\n 14 1e300\n 3 0 0 \xAEy\xAF\n",
    " 62 -2147483648\n 20 2147483647\n 61\n 18 1e6 0 0 1 1 2 0\n",
    " 20 1\n 24 -1e6 -1e6 1e6 1e6\n 20 48\n 18 3 0 0 1e6 0 0 1e6\n",
    " 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n"
    " 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 30\n 31\n",
    " 31\n 31\n 50 -1 1e300 nan\n",
    "#OLI_YPOS 4 -1e300\n#OLI_YPOS 1 -2147483648\n",
    "#OLI_BOOKMARK 16 \xCE{C 1 2 3}\n#OLI_BOOKMARK 2147483647 x\n#OLI_BOOKMARK 15\n",
    "#OLI_LAYOUT 0x7fffffff\n#OLI_LAYOUT -1\n",
    "#OLI_STOREY 9\n#OLI_RESTOREY 9\n#OLI_STOREY -1\n#OLI_RESTOREY 10\n#OLI_RESTOREY nan\n",
    "#OLI_PUSHMARGINS\n#OLI_MARGINS 1 1e300 -1e300\n#OLI_POPMARGINS 0x100000\n#OLI_POPMARGINS 0x100000\n",
    "#OLI_FLAGS 0xFFFFFFFFFFFF\n#OLI_FLAGS -1\n#OLI_CONVERT 1\n",
    "#OLI_RESERVE 1e300\n#OLI_RESERVE 29.6\n#OLI_RESERVE -1\n",
    "#CONTENTS\n",
    "#NEWPAGE\n#NEWPAGE\n",
    "#END_OF_TEXT\n",
    "-1\n",
};

// Mark-up and bytes within a text line.
const char *const list_inserts[] = {
    "\xCE{L 1e300 -1 2 0 1}", "\xCE{R 3903 0 1 0 1}", "\xCE{R -2147483648 nan 1 -1e300 1e300}",
    "\xCE{C 1 -5 300 1e9}",   "\xCE{C 2147483647}",   "\xCE",
    "\xCE{",                  "\xCEt\xCEt\xCEt",      "\xCE/\xCE\\\xCEs\xCEu\xCE" "b",
    "\xCE@",                  "\x01",                 "\x1b",
    "\x7f",                   "\r",                   "\x0c",
    "\xAE",                   "\xAF",                 "\t\t\t",
};

// One damaged copy of a print list: the damages of mutate, pieces of lists
// at line starts and mark-up or control bytes within lines, a NUL byte.
std::string mutate_list(const std::string &seed, std::mt19937 &rng)
{
    std::string s = rng() % 2 ? mutate(seed, rng) : seed;
    const int edits = 1 + (int)(rng() % 3);
    for (int e = 0; e < edits && !s.empty(); ++e) {
        const size_t at = rng() % s.size();
        switch (rng() % 4) {
        case 0:
        case 1: { // a piece at the start of a line
            const size_t b = s.rfind('\n', at);
            s.insert(b == std::string::npos ? 0 : b + 1, list_lines[rng() % (sizeof list_lines / sizeof *list_lines)]);
            break;
        }
        case 2: s.insert(at, list_inserts[rng() % (sizeof list_inserts / sizeof *list_inserts)]); break;
        default: s.insert(at, 1, '\0'); break;
        }
    }
    return s;
}

std::string file_bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool put_file(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return (bool)out;
}

// Resident memory of this process in MB.
long resident_mb()
{
    std::ifstream in("/proc/self/status");
    std::string key;
    long kb = 0;
    while (in >> key)
        if (key == "VmRSS:" && in >> kb)
            break;
    return kb / 1024;
}

// The print-list campaign (see the head of the file).
int fuzz_lists(double seconds, unsigned seed, const std::vector<std::string> &paths)
{
    std::vector<std::string> seeds;
    for (const std::string &p : paths) {
        std::string b = file_bytes(p);
        if (b.empty())
            std::fprintf(stderr, "fuzzread: no print list %s\n", p.c_str());
        else
            seeds.push_back(std::move(b));
    }
    if (seeds.empty())
        return 1;
    const char *tmp = std::getenv("TMPDIR");
    const std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzzlist-" + std::to_string(getpid());
    const std::string list = base + ".oli", pdf = base + ".pdf", png = base + ".png";
    std::printf("fuzzread: the list being rendered is %s\n", list.c_str());
    std::fflush(stdout);
    current_reader = "print list renderer";
    std::mt19937 rng(seed);
    long runs = 0, damaged = 0;
    int findings = 0;
    double slowest = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && findings < 100) {
        const std::string input = mutate_list(seeds[rng() % seeds.size()], rng);
        if (!put_file(list, input))
            return 1;
        const auto start = std::chrono::steady_clock::now();
        alarm(20);
        OliPdfReport report;
        const WriteResult written = Host_Render_OLI_PDF(list.c_str(), pdf.c_str(), &report);
        OliPdfReport page_report = report;
        const bool png_done = runs % 8 != 0 ||
                              Host_Render_OLI_Page_PNG(list.c_str(), 1, png.c_str(), 20.0, &page_report) == WRITE_OK;
        alarm(0);
        slowest = std::fmax(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++runs;
        damaged += report.damaged;
        std::string why;
        if (!written || !png_done)
            why = std::string("nothing written: ") + (written ? page_report.error : report.error);
        else if (report.damaged && (report.damage_line < 1 || !report.damage[0]))
            why = "a damage without its line or text";
        else if (!report.damaged && report.damage[0])
            why = "a damage text on an intact list";
        else if (file_bytes(pdf).compare(0, 5, "%PDF-") != 0)
            why = "the PDF is no PDF";
        else if (report.pages < 1)
            why = "no page";
        else if (resident_mb() > 1024)
            why = "more than 1 GB resident";
        if (!why.empty()) {
            const std::string kept = base + "-" + std::to_string(++findings) + ".oli";
            (void)put_file(kept, input);
            std::printf("fuzzread: %s (input %s)\n", why.c_str(), kept.c_str());
            std::fflush(stdout);
        }
    }
    unlink(list.c_str());
    unlink(pdf.c_str());
    unlink(png.c_str());
    std::printf("print lists: %ld inputs, %ld of them damaged, slowest %.1f s, %ld MB resident\n", runs, damaged,
                slowest, resident_mb());
    std::printf("%d findings\n", findings);
    return findings;
}

} // namespace

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--mutate") == 0) {
        std::mt19937 rng((unsigned)std::strtoul(argv[2], nullptr, 10));
        const std::string bytes = file_bytes(argv[3]);
        if (bytes.empty())
            return 1;
        const std::string damaged = mutate(bytes, rng, argc == 5 && std::strcmp(argv[4], "numbers") == 0);
        return std::fwrite(damaged.data(), 1, damaged.size(), stdout) == damaged.size() ? 0 : 1;
    }
    // The catalogue and the profile library of a build folder (the
    // program's own data beside it) unless the environment names others.
    const std::string here = argc > 0 && std::strrchr(argv[0], '/') ?
                                 std::string(argv[0], std::strrchr(argv[0], '/')) : std::string(".");
    const bool lists = argc > 1 && std::strcmp(argv[1], "--lists") == 0;
    if (lists)
        argv++, argc--;
    if (lists && argc < 4) {
        std::fprintf(stderr, "usage: fuzzread --lists <seconds> <seed> <print list>...\n");
        return 1;
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const unsigned seed = argc > 2 ? (unsigned)std::strtoul(argv[2], nullptr, 10) : 1u;
    setenv("STAHL_EC3_PRIVATE", (here + "/data").c_str(), 0);
    setenv("DATA", (here + "/data").c_str(), 0);
    Host_Set_Refresh_Mode(1);      // no box ever waits
    Host_Set_Message_Echo(0);
    Reset_All_State();
    std::signal(SIGALRM, on_alarm);
    if (lists)
        return fuzz_lists(seconds, seed, std::vector<std::string>(argv + 3, argv + argc));
    std::mt19937 rng(seed);
    const std::vector<Reader> list = readers();
    std::vector<long> runs(list.size(), 0), accepted(list.size(), 0);
    int findings = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && findings < 100) {
        for (size_t k = 0; k < list.size(); ++k) {
            const Reader &r = list[k];
            const std::string input = mutate(r.seeds[rng() % r.seeds.size()], rng);
            current_reader = r.name;
            alarm(10);
            const std::string first = r.read_write(input);
            std::string second;
            if (!first.empty()) {
                ++accepted[k];
                second = r.read_write(first);
            }
            alarm(0);
            Host_Clear_Messages();
            ++runs[k];
            if (!first.empty() && second != first) {
                ++findings;
                std::printf("fuzzread: %s does not read back.\n--- input\n%s\n--- written\n%s\n--- written again\n%s\n",
                            r.name, input.c_str(), first.c_str(), second.c_str());
            }
        }
    }
    for (size_t k = 0; k < list.size(); ++k)
        std::printf("%-32s %8ld inputs, %8ld accepted\n", list[k].name, runs[k], accepted[k]);
    std::printf("%d findings\n", findings);
    return findings;
}
